#pragma once

#include "engine/ui/graphics/text.hpp"
#include "maker/club/fitting/aspect_fitters.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {

/// Sizes a text by the screen's shape, once for each aspect of the main camera.
class TMProTextFontSizeBasedOnAspectRatio final : public AspectFollower {
public:
    TMProTextFontSizeBasedOnAspectRatio(engine::ui::Text& targetText, float narrowestSize = 100, float widestSize = 100)
        : AspectFollower(1, 1), targetText(targetText), narrowestSize(narrowestSize), widestSize(widestSize) {}

private:
    // The size follows the panel's own measure of the screen between narrow and wide.
    void Apply(float /*t*/) override {
        const float size = SubscriptionRoot::GetDynamicSize(narrowestSize, widestSize);
        if (targetText.Style().fontSize != size) {
            targetText.SetFontSize(size);
        }
    }
    bool HasTarget() const override { return true; }

    engine::ui::Text& targetText;
    float narrowestSize;
    float widestSize;
};

} // namespace quillora::subscription
