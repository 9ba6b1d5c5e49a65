#pragma once

#include "engine/ui/canvas.hpp"
#include "maker/club/fitting/safe_area_follower.hpp"

namespace quillora::subscription {

/// Makes a rectangle that is turned by a quarter cover its canvas.
class RotatedRTFitter final : public SafeAreaFollower {
public:
    void UpdateLayout() override {
        if (const auto* canvas = GetNode().GetInParents<engine::ui::Canvas>()) {
            GetRect().SetSize({canvas->GetRect().Height(), canvas->GetRect().Width()});
        }
    }
};

} // namespace quillora::subscription
