#pragma once

#include "engine/scene/component.hpp"

#include <functional>

namespace engine {
class SkeletonRenderer;
}

namespace lumbrook::claw {

class IClawProperties;

/// The Pomble that pops up beside the claw to cheer a big catch. Claw positions are x in screen pixels.
class PopUpPomble final : public engine::Component {
public:
    /// Its node, which holds the figure, is inactive while it is hidden.
    explicit PopUpPomble(engine::SkeletonRenderer& figure);

    void SetSkin(std::string_view skin);
    /// At the start of a grab. Two seconds on it calls back, and shows itself if the claw then holds something big.
    void TryShow(const IClawProperties& claw, float clawPositionX, std::function<void()> onShown);
    void UpdatePosition(float clawPositionX);
    void PlayHappyAnimation();

private:
    void Disappear();

    engine::SkeletonRenderer& _figure;
    bool _isAnimating = false;
};

} // namespace lumbrook::claw
