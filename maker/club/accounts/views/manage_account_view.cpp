/*
 * Opens the account's popups and views, and follows the signed-in state for as long as it is
 * active. A change to signed out closes the menu, while a signed-in state decides whether the
 * password button shows. Signing out from here removes the menu's node directly.
 */
#include "maker/club/accounts/views/manage_account_view.hpp"

#include "maker/club/accounts/authentication.hpp"
#include "maker/club/accounts/authentication_data.hpp"
#include "maker/club/accounts/popups/delete_account_popups.hpp"
#include "maker/club/accounts/popups/profile_user_id_popup.hpp"
#include "maker/club/accounts/views/change_password_view.hpp"

namespace quillora::subscription {

void ManageAccountView::OnActivate() {
    SubscriptionView::OnActivate();
    Account().OnSignedInStateChanged.Subscribe(this, &ManageAccountView::ShowState);
    // The event tells only of changes, so the present state is applied by hand.
    ShowState(Account().signed_in());
}

void ManageAccountView::OnDeactivate() {
    Account().OnSignedInStateChanged.Unsubscribe(this);
    SubscriptionView::OnDeactivate();
}

void ManageAccountView::OnClickEditDetails() {
    ChangePasswordView::Open();
}

void ManageAccountView::OnClickUserId() {
    ProfileUserIdPopup::Open();
}

void ManageAccountView::OnClickDeleteAccount() {
    DeleteAccountPopup::Open();
}

void ManageAccountView::OnClickSignOut() {
    Authentication::SignOut(false);
    // At once, without the fade.
    RootCanvasGroup().SetInteractable(false);
    RootCanvasGroup().SetBlocksTouches(false);
    GetNode().Destroy();
}

void ManageAccountView::ShowState(bool signedIn) {
    if (signedIn) {
        // The button leads to the password view, which serves e-mail accounts only.
        editDetailsButton->SetActive(Account().signed_in_using_email());
    } else {
        Close();
    }
}

} // namespace quillora::subscription
