#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"
#include "game/foundation/shared/enums.hpp"

#include <string>
#include <vector>

namespace lumbrook {

/// One frame of a loading screen's picture.
struct ElementFrameData {
    const engine::Sprite& Sprite() const { return sprite; }
    engine::Vec2 Position() const { return position; }
    engine::Vec2 Dimensions() const { return dimensions; }
    float Rotation() const { return rotation; }
    /// Drawn behind the other pictures in this frame, else in front of them.
    bool SetLayerToBack() const { return setLayerToBack; }

    engine::Sprite sprite{};
    /// Of its middle, from the middle of the screen.
    engine::Vec2 position{0};
    engine::Vec2 dimensions{0};
    float rotation = 0;
    bool setLayerToBack = false;
};

/// The frames that one picture of a loading screen steps through.
struct LoadingScreenElementData {
    /// False for a frame that the picture does not have.
    bool TryGetAnimationFrameData(int frame, ElementFrameData& frameData) const {
        if (frame < 0 || frame >= static_cast<int>(elementsFrameData.size())) {
            return false;
        }
        frameData = elementsFrameData[static_cast<std::size_t>(frame)];
        return true;
    }

    /// Says which picture it is.
    std::string name{};
    std::vector<ElementFrameData> elementsFrameData{};
};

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
