#pragma once

#include "engine/core/strings.hpp"
#include "engine/ui/graphics/text.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {

/// One line of the club's benefits.
struct QuillclubTabBenefit {
    engine::ui::Text& text;

    void Setup(std::string_view rawString) const { text.SetText(engine::ReplaceAll(rawString, "\\n", "\n")); }
};

/// Fills the benefit lines once. Lines beyond the sixth repeat the first text.
class QuillclubTabBenefits final : public engine::Component {
public:
    static constexpr int TEXT_COUNT = 6;

    explicit QuillclubTabBenefits(std::vector<QuillclubTabBenefit> points) : points(std::move(points)) {}

    void OnCreate() override {
        const char* variant = SubscriptionRoot::PortraitMode() ? "_portrait" : "";
        for (int line = 1; const QuillclubTabBenefit& point : points) {
            point.Setup(SubscriptionLocalizationManager::GetUIValue(
                fmt::format("quillclub_tab_benefit{}{}", variant, line <= TEXT_COUNT ? line : 1)));
            ++line;
        }
    }

    /// In the layout's order.
    std::vector<QuillclubTabBenefit> points;
};

} // namespace quillora::subscription
