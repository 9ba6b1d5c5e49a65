#include "maker/club/accounts/views/manage_account_view.hpp"

#include "maker/club/accounts/authentication.hpp"
#include "maker/club/accounts/authentication_data.hpp"
#include "maker/club/accounts/popups/delete_account_popups.hpp"
#include "maker/club/accounts/popups/profile_user_id_popup.hpp"
#include "maker/club/accounts/views/change_password_view.hpp"

namespace quillora::subscription {

ManageAccountView::ManageAccountView() {
    BuildLayout();
    Account().OnSignedInStateChanged.Subscribe(this, &ManageAccountView::ShowState);
    ShowState(Account().signed_in());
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
    Authentication::SignOut();
    GetNode().Destroy();
}

void ManageAccountView::ShowState(bool signedIn) {
    if (signedIn) {
        _editDetailsButton->SetActive(Account().signed_in_using_email());
    } else {
        Close();
    }
}

} // namespace quillora::subscription
