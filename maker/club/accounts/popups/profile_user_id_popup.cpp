/*
 * Keeps the displayed id in step with the account while the popup is active, and copies it on a
 * tap.
 */
#include "maker/club/accounts/popups/profile_user_id_popup.hpp"

#include "maker/club/accounts/authentication_data.hpp"
#include "maker/club/feedback/toast_system.hpp"
#include "maker/club/widgets/copy_to_clipboard_utility.hpp"

namespace quillora::subscription {

ProfileUserIdPopup::ProfileUserIdPopup() {
    // Has to come first, because it sets the userIdText that the next line dereferences.
    BuildLayout();
    GetNode().Add<CopyToClipboardUtility>(*userIdText);
}

void ProfileUserIdPopup::OnActivate() {
    SubscriptionPopup::OnActivate();
    // A sign-in saves the id first, and only then that it is signed in.
    Account().OnPseudoIdChanged.Subscribe(this, &ProfileUserIdPopup::ShowId);
    Account().OnSignedInStateChanged.Subscribe(this, &ProfileUserIdPopup::ShowId);
    // Shows the present state at once, as the events tell only of changes made after subscribing.
    ShowId();
}

void ProfileUserIdPopup::OnDeactivate() {
    // Undoes both subscriptions of OnActivate, so a further activation does not subscribe twice.
    Account().OnPseudoIdChanged.Unsubscribe(this);
    Account().OnSignedInStateChanged.Unsubscribe(this);
    SubscriptionPopup::OnDeactivate();
}

void ProfileUserIdPopup::OnClickUserIdCopy() {
    GetNode().Get<CopyToClipboardUtility>()->CopyCodeToClipboard();
    ToastSystem::Show("User ID copied!");
}

void ProfileUserIdPopup::ShowId() {
    const std::string& id = Account().pseudo_id();
    userIdText->SetText(id);
    // The id is visible only with a non-empty id and a signed-in account, so an id saved midway
    // through a sign-in stays hidden until the second event.
    userIdText->GetNode().SetActive(!id.empty() && Account().signed_in());
}

} // namespace quillora::subscription
