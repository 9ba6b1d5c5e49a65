#pragma once

#include "engine/scene/component.hpp"

#include <string>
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
        float logoScaleAmplitude = 1;
        std::vector<engine::SkeletonRenderer*> skeletonGraphics{};
        std::vector<SmoothMovementComponent*> smoothMovementComponents{};
    };

    explicit IntroSceneAnimator(Definition definition) : _parts(std::move(definition)) {}

    /// At random, and never the same as the character before.
    void SetPartySkinsForPombles() const;
    void ManualUpdate() const;
    /// The skeleton's own skin with the named one over it, from the set-up pose.
    static void SetCustomSkin(engine::SkeletonRenderer& skeleton, const std::string& skinName);

private:
    Definition _parts;
};

} // namespace lumbrook
