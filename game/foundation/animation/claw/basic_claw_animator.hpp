#pragma once

#include "engine/core/color.hpp"
#include "engine/render/sprite.hpp"
#include "engine/time/time.hpp"
#include "game/foundation/animation/claw/claw_animator_base.hpp"

#include <array>
#include <span>

namespace engine {
class LineRenderer;
class SortingGroup;
class SpriteRenderer;
} // namespace engine

namespace lumbrook {

class SpriteSheetAnimation;

/// A keyframe of the three-segment claw.
struct ClawAnimationData : ClawAnimationDataBase {
    /// The world angles of the arms' parts about z, as offsets from the rest pose. At 0 a part hangs straight down,
    /// so the left arm opens with negative angles and the right with positive ones.
    float upperLeftClawRotation = 0;
    float middleLeftClawRotation = 0;
    float lowerLeftClawRotation = 0;
    float upperRightClawRotation = 0;
    float middleRightClawRotation = 0;
    float lowerRightClawRotation = 0;
    /// Goes to the grab target in place of `height`, and each time a little deeper.
    bool overrideHeight = false;
    bool ignoreHeight = false;

    bool IsHeightOverriden() const { return overrideHeight; }
    bool IsHeightIgnored() const { return ignoreHeight; }

    ENGINE_RECORD(rotation, height, scale, easeType, time, upperLeftClawRotation, middleLeftClawRotation,
                  lowerLeftClawRotation, upperRightClawRotation, middleRightClawRotation, lowerRightClawRotation,
                  overrideHeight, ignoreHeight)
};

/// The mechanical claw of the hub and of the claw machine: a head, two arms of three parts each, and a pipe above.
class BasicClawAnimator final : public ClawAnimatorBase<ClawAnimationData> {
public:
    static constexpr engine::Seconds COLOR_OVERLAY_FLASH_DELAY = 1;
    static constexpr engine::Seconds COLOR_OVERLAY_FADE_TIME = 2;
    static constexpr float GRAB_ANIM_HEIGHT_OFFSET = 1.25f;
    static constexpr float MIN_CLAW_HEIGHT = -2.5f;

    /// One arm: three parts, each hanging from the one above.
    struct AnimatableClaw {
        Directions direction = Directions::Left;
        engine::Node* upperPart = nullptr;
        engine::Node* middlePart = nullptr;
        engine::Node* lowerPart = nullptr;

        engine::Node* UpperPart() const { return upperPart; }
        engine::Node* MiddlePart() const { return middlePart; }
        engine::Node* LowerPart() const { return lowerPart; }
        /// From the top down.
        std::array<engine::Node*, 3> Parts() const { return {upperPart, middlePart, lowerPart}; }
    };

    /// The world angles that one keyframe turns the head and the arms' parts to.
    class RotationData {
    public:
        /// The arms' angles from the top down.
        RotationData(engine::Vec3 pivotRotation, std::array<engine::Vec3, 3> left, std::array<engine::Vec3, 3> right)
            : _pivotRotation(pivotRotation), _upperLeftClawRotation(left[0]), _middleLeftClawRotation(left[1]),
              _lowerLeftClawRotation(left[2]), _upperRightClawRotation(right[0]), _middleRightClawRotation(right[1]),
              _lowerRightClawRotation(right[2]) {}

        engine::Vec3 PivotRotation() const { return _pivotRotation; }
        engine::Vec3 UpperLeftClawRotation() const { return _upperLeftClawRotation; }
        engine::Vec3 MiddleLeftClawRotation() const { return _middleLeftClawRotation; }
        engine::Vec3 LowerLeftClawRotation() const { return _lowerLeftClawRotation; }
        engine::Vec3 UpperRightClawRotation() const { return _upperRightClawRotation; }
        engine::Vec3 MiddleRightClawRotation() const { return _middleRightClawRotation; }
        engine::Vec3 LowerRightClawRotation() const { return _lowerRightClawRotation; }

    private:
        engine::Vec3 _pivotRotation;
        engine::Vec3 _upperLeftClawRotation;
        engine::Vec3 _middleLeftClawRotation;
        engine::Vec3 _lowerLeftClawRotation;
        engine::Vec3 _upperRightClawRotation;
        engine::Vec3 _middleRightClawRotation;
        engine::Vec3 _lowerRightClawRotation;
    };

    struct Definition {
        /// Draws the whole claw as one against the scenery and the items.
        engine::SortingGroup* sortingGroup = nullptr;
        engine::Node* pivot = nullptr;
        AnimatableClaw leftClaw{};
        AnimatableClaw rightClaw{};
        /// In the order of a skin's sprites.
        std::vector<engine::SpriteRenderer*> sprites{};
        engine::LineRenderer* pipeRenderer = nullptr;
        std::vector<engine::Node*> pipePoints{};
        std::vector<SpriteSheetAnimation*> electricFX{};
        /// The overlay of a claw that has run out of energy.
        engine::Color exhaustedColor = engine::Color::Hex(0x6b6e99, 0.55f);
        ClawKeyframes<ClawAnimationData> keyframes{};
    };

    /// Puts the claw into its rest pose.
    explicit BasicClawAnimator(const Definition& definition);

    /// For the colliders that move with the arms, and for whoever lays the pipe itself.
    const AnimatableClaw& Arm(Directions side) const { return side == Directions::Left ? _leftClaw : _rightClaw; }
    engine::LineRenderer& Pipe() const { return _pipeRenderer; }
    /// Where the pipe is laid: its end above the head, then its top.
    const std::vector<engine::Node*>& PipePoints() const { return _pipePoints; }

    void SetSkin(engine::Sprite pipeSprite, std::span<const engine::Sprite> clawSprites);
    void UnloadSkin();
    /// Moves the claw, its group and every part of it, to another layer. What it holds keeps its own.
    void SetSortingLayer(int layerId);
    void UpdatePipePosition();
    /// The exhausted movement, and a second into it a flash with sparks (`onStart`) after which the claw greys.
    void PlayBasicClawExhaustedAnimation(Callback onStart = {}, ShownCallback onComplete = {});

private:
    engine::Tween PlayTweenSequence(ClawAnimationType type, const ClawAnimationData& keyframe) override;
    /// The targets of a keyframe, from the angles the parts have now.
    RotationData GetRotationData(const ClawAnimationData& keyframe) const;
    void OnColorOverlayUpdate(engine::Color color) override;

    engine::SortingGroup& _sortingGroup;
    AnimatableClaw _leftClaw;
    AnimatableClaw _rightClaw;
    std::vector<engine::SpriteRenderer*> _sprites;
    engine::LineRenderer& _pipeRenderer;
    /// The current skin's, none without a skin.
    engine::Sprite _loadedPipeSprite;
    std::vector<engine::Node*> _pipePoints;
    std::vector<SpriteSheetAnimation*> _electricFX;
    engine::Color _exhaustedColor;
};

} // namespace lumbrook
