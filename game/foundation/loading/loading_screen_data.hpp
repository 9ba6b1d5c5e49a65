#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"
#include "game/foundation/shared/enums.hpp"

#include <vector>

namespace lumbrook {

struct ElementFrameData {
    engine::Sprite sprite{};
    /// Of its middle, from the middle of the screen.
    engine::Vec2 position{0};
    engine::Vec2 dimensions{0};
    float rotation = 0;
    bool setLayerToBack = false;
};

/// The frames that one picture of a loading screen steps through.
using LoadingScreenElementData = std::vector<ElementFrameData>;

/// None for a frame that the picture does not have.
inline const ElementFrameData* TryGetAnimationFrameData(const LoadingScreenElementData& frames, int frame) {
    return frame >= 0 && frame < static_cast<int>(frames.size()) ? &frames[static_cast<std::size_t>(frame)] : nullptr;
}

struct LoadingScreenData {
    HubAreaType AreaType() const { return area; }
    engine::Color TopGradientColor() const { return topGradientColor; }
    engine::Color BottomGradientColor() const { return bottomGradientColor; }
    const std::vector<LoadingScreenElementData>& ScreenElements() const { return screenElements; }

    HubAreaType area = HubAreaType::Home;
    engine::Color topGradientColor{};
    engine::Color bottomGradientColor{};
    std::vector<LoadingScreenElementData> screenElements{};
};

} // namespace lumbrook
