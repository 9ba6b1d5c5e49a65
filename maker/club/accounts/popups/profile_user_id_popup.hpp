#pragma once

#include "engine/ui/graphics/text.hpp"
#include "maker/club/screens/subscription_popup.hpp"

namespace quillora::subscription {

/// Shows the account's pseudonymous id, for quoting to the maker.
class ProfileUserIdPopup final : public SubscriptionPopup {
public:
    static void Open() { Create<ProfileUserIdPopup>("ProfileUserIdPopup"); }

    ProfileUserIdPopup();

    void OnClickUserIdCopy();

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void BuildLayout();
    void ShowId();

    engine::ui::Text* userIdText = nullptr;
};

} // namespace quillora::subscription
