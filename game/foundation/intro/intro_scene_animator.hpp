#pragma once

#include "engine/scene/component.hpp"

#include <vector>

namespace engine {
class SkeletonRenderer;
}

namespace lumbrook {

class SmoothMovementComponent;

/// The life on the title screen: a breathing logo, drifting things and characters in party clothes.
class IntroSceneAnimator final : public engine::Component {
public:
    struct Definition {
        engine::Node* logoTransform = nullptr;
        /// In radians a second.
        float logoScaleSpeed = 1;
        float logoScaleAmplitude = 0;
        std::vector<engine::SkeletonRenderer*> skeletonGraphics{};
        std::vector<SmoothMovementComponent*> smoothMovementComponents{};
    };

    explicit IntroSceneAnimator(Definition definition) : _parts(std::move(definition)) {}

    /// At random, and never the same as the character before.
    void SetPartySkinsForPombles() const;
    void ManualUpdate() const;

private:
    Definition _parts;
};

} // namespace lumbrook
