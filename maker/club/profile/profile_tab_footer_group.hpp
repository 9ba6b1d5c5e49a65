#pragma once

#include "engine/ui/graphics/text.hpp"
#include "maker/club/layout/simple_layouts.hpp"

namespace quillora::subscription {

/// The end of the profile tab. It stays at the bottom of the screen if there is room, and else scrolls with the rest.
class ProfileTabFooterGroup final : public engine::ui::WithRect<> {
public:
    struct Definition {
        /// Each lies on its row.
        engine::ui::Text& parentTalkText;
        engine::ui::Text& manageConsentText;
        /// The content that scrolls, and its column.
        engine::ui::RectTransform& scrollView;
        SimpleVerticalLayout& verticalLayout;
    };

    explicit ProfileTabFooterGroup(const Definition& definition)
        : parentTalkText(definition.parentTalkText), manageConsentText(definition.manageConsentText),
          scrollView(definition.scrollView), verticalLayout(definition.verticalLayout) {}

    static void OnPrivacyPolicyClick();
    static void OnTermsAndConditionsClick();
    static void OnParentTalkClick();
    static void OnManageConsentClick();

    void OnActivate() override;
    void OnFirstRun() override;
    void OnDeactivate() override { _whileActive.Renew(); }

    engine::ui::Text& parentTalkText;
    engine::ui::Text& manageConsentText;
    engine::ui::RectTransform& scrollView;
    SimpleVerticalLayout& verticalLayout;

private:
    void ShowRows();

    /// Its height before it made room for the screen's bottom inset.
    float initialHeight = 0;
    engine::ui::RectTransform* rectTransform = nullptr;
    engine::Lifetime _whileActive;
};

} // namespace quillora::subscription
