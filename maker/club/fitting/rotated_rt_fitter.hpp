#pragma once

#include "engine/ui/canvas.hpp"
#include "maker/club/fitting/safe_area_follower.hpp"

namespace quillora::subscription {

/// Makes a rectangle that is turned by a quarter cover its canvas.
class RotatedRTFitter final : public SafeAreaFollower {
public:
    /// Its own rectangle, and that of the nearest canvas above it, unless given.
    explicit RotatedRTFitter(engine::ui::RectTransform* localRT = nullptr,
                             engine::ui::RectTransform* rootCanvasRT = nullptr)
        : localRT(localRT), rootCanvasRT(rootCanvasRT) {}

    void UpdateLayout() override {
        if (!localRT) {
            localRT = GetRect();
        }
        if (!rootCanvasRT) {
            if (auto* canvas = GetNode().GetInParents<engine::ui::Canvas>()) {
                rootCanvasRT = canvas->GetRect();
            }
        }
        if (localRT && rootCanvasRT) {
            localRT->SetSize({rootCanvasRT->Height(), rootCanvasRT->Width()});
        }
    }

private:
    engine::Ref<engine::ui::RectTransform> localRT;
    engine::Ref<engine::ui::RectTransform> rootCanvasRT;
};

} // namespace quillora::subscription
