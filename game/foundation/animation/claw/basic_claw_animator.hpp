#pragma once

#include "engine/render/sprite.hpp"
#include "game/foundation/animation/claw/claw_animator_base.hpp"

#include <array>
#include <span>

namespace engine {
class LineRenderer;
class SpriteRenderer;
} // namespace engine

namespace lumbrook {

class SpriteSheetAnimation;

/// A keyframe of the three-segment claw.
struct ClawAnimationData : ClawAnimationDataBase {
    /// The world angles of an arm's upper, middle and lower part, as offsets from the rest pose. At 0 a part hangs
    /// straight down, so the left arm opens with negative angles and the right with positive ones.
    engine::Vec3 left{0};
    engine::Vec3 right{0};
    /// Goes to the grab target in place of `height`, and each time a little deeper.
    bool overrideHeight = false;
    bool ignoreHeight = false;

    ENGINE_RECORD(rotation, height, scale, easeType, time, left, right, overrideHeight, ignoreHeight)
};

/// The mechanical claw of the hub and of the claw machine: a head, two arms of three parts each, and a pipe above.
class BasicClawAnimator final : public ClawAnimatorBase<ClawAnimationData> {
public:
    /// Upper, middle and lower part.
    using AnimatableClaw = std::array<engine::Node*, 3>;

    struct Definition {
        engine::Node* pivot = nullptr;
        AnimatableClaw leftClaw{};
        AnimatableClaw rightClaw{};
        /// In the order of a skin's sprites.
        std::vector<engine::SpriteRenderer*> sprites{};
        engine::LineRenderer* pipeRenderer = nullptr;
        std::vector<engine::Node*> pipePoints{};
        std::vector<SpriteSheetAnimation*> electricFX{};
        ClawKeyframes<ClawAnimationData> keyframes{};
    };

    /// Puts the claw into its rest pose.
    explicit BasicClawAnimator(const Definition& definition);

    /// For the colliders that move with the arms, and for whoever lays the pipe itself.
    const AnimatableClaw& Arm(Directions side) const { return side == Directions::Left ? _leftClaw : _rightClaw; }
    engine::LineRenderer& Pipe() const { return _pipeRenderer; }

    void SetSkin(engine::Sprite pipeSprite, std::span<const engine::Sprite> clawSprites);
    void UnloadSkin();
    void SetSortingLayer(int layerId);
    void UpdatePipePosition();
    /// The exhausted movement, and a second into it a flash with sparks (`onStart`) after which the claw greys.
    void PlayBasicClawExhaustedAnimation(Callback onStart = {}, ShownCallback onComplete = {});

private:
    engine::Tween PlayTweenSequence(ClawAnimationType type, const ClawAnimationData& keyframe) override;
    void OnColorOverlayUpdate(engine::Color color) override;

    AnimatableClaw _leftClaw;
    AnimatableClaw _rightClaw;
    std::vector<engine::SpriteRenderer*> _sprites;
    engine::LineRenderer& _pipeRenderer;
    std::vector<engine::Node*> _pipePoints;
    std::vector<SpriteSheetAnimation*> _electricFX;
};

} // namespace lumbrook
