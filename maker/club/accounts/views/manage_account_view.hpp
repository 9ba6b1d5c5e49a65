#pragma once

#include "maker/club/screens/subscription_view.hpp"

namespace quillora::subscription {

/// The signed-in user's menu. It closes when the account is signed out, from wherever.
class ManageAccountView final : public SubscriptionView {
public:
    static ManageAccountView& Open() { return Create<ManageAccountView>("ManageAccountView"); }

    ManageAccountView() { BuildLayout(); }

    void OnClickEditDetails();
    void OnClickUserId();
    void OnClickDeleteAccount();
    void OnClickSignOut();

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void BuildLayout();
    void ShowState(bool signedIn);

    engine::Node* editDetailsButton = nullptr;
};

} // namespace quillora::subscription
