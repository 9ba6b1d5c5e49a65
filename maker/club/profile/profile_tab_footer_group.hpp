#pragma once

#include "maker/club/layout/simple_layouts.hpp"

namespace quillora::subscription {

/// The end of the profile tab. It stays at the bottom of the screen if there is room, and else scrolls with the rest.
class ProfileTabFooterGroup final : public engine::ui::WithRect<> {
public:
    ProfileTabFooterGroup(engine::Node& parentTalkRow, engine::Node& manageConsentRow, SimpleVerticalLayout& column)
        : _parentTalkRow(parentTalkRow), _manageConsentRow(manageConsentRow), _column(column) {}

    static void OnPrivacyPolicyClick();
    static void OnTermsAndConditionsClick();
    static void OnParentTalkClick();
    static void OnManageConsentClick();

    void OnActivate() override;
    void OnFirstRun() override;
    void OnDeactivate() override { _whileActive.Renew(); }

private:
    void ShowRows();

    engine::Node& _parentTalkRow;
    engine::Node& _manageConsentRow;
    /// The content that scrolls.
    SimpleVerticalLayout& _column;
    engine::Lifetime _whileActive;
};

} // namespace quillora::subscription
