#pragma once

#include "engine/ui/graphics/text.hpp"
#include "maker/club/fitting/safe_area_follower.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {

/// Sizes a text by the screen's shape.
class TMProTextFontSizeBasedOnAspectRatio final : public SafeAreaFollower {
public:
    explicit TMProTextFontSizeBasedOnAspectRatio(engine::ui::Text& targetText, DynamicSize size = {100, 100})
        : _targetText(targetText), _size(size) {}

    void UpdateLayout() override { _targetText.SetFontSize(SubscriptionRoot::GetDynamicSize(_size)); }

private:
    engine::ui::Text& _targetText;
    DynamicSize _size;
};

} // namespace quillora::subscription
