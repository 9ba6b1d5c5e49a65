#include "game/foundation/animation/claw/basic_claw_animator.hpp"

#include "engine/render/renderers/line_renderer.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/render/sortable.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/animation/sprite_sheet_animation.hpp"

namespace lumbrook {
namespace {

using namespace engine;

/// The node's world angles with another turn about z.
Vec3 WithRoll(const Node& node, float degrees) {
    return {Vec2(node.Euler()), degrees};
}

/// The keyframe's angles of the arm's upper, middle and lower part.
Vec3 ArmAngles(const ClawAnimationData& keyframe, Directions side) {
    if (side == Directions::Left) {
        return {keyframe.upperLeftClawRotation, keyframe.middleLeftClawRotation, keyframe.lowerLeftClawRotation};
    }
    return {keyframe.upperRightClawRotation, keyframe.middleRightClawRotation, keyframe.lowerRightClawRotation};
}

/// The arm's parts turned about z to the angles, each keeping its other two.
std::array<Vec3, 3> ArmTargets(const BasicClawAnimator::AnimatableClaw& arm, Vec3 angles) {
    const std::array<Node*, 3> parts = arm.Parts();
    return {WithRoll(*parts[0], angles[0]), WithRoll(*parts[1], angles[1]), WithRoll(*parts[2], angles[2])};
}

void PoseArm(const BasicClawAnimator::AnimatableClaw& arm, Vec3 angles) {
    for (int part = 0; Node * node : arm.Parts()) {
        node->SetEuler(WithRoll(*node, angles[part++]));
    }
}

} // namespace

BasicClawAnimator::BasicClawAnimator(const Definition& definition)
    : ClawAnimatorBase({.pivot = definition.pivot, .renderers = {definition.sprites.begin(), definition.sprites.end()}},
                       definition.keyframes),
      _sortingGroup(*definition.sortingGroup), _leftClaw(definition.leftClaw), _rightClaw(definition.rightClaw),
      _sprites(definition.sprites), _pipeRenderer(*definition.pipeRenderer), _pipePoints(definition.pipePoints),
      _electricFX(definition.electricFX), _exhaustedColor(definition.exhaustedColor) {
    PoseArm(_leftClaw, ArmAngles(BasePoseData(), Directions::Left) + BasePoseData().Rotation());
    PoseArm(_rightClaw, ArmAngles(BasePoseData(), Directions::Right) + BasePoseData().Rotation());
    UpdatePipePosition();
}

void BasicClawAnimator::SetSkin(Sprite pipeSprite, std::span<const Sprite> clawSprites) {
    _loadedPipeSprite = pipeSprite;
    _pipeRenderer.SetSprite(std::move(pipeSprite));
    for (std::size_t index = 0; index < std::min(_sprites.size(), clawSprites.size()); ++index) {
        _sprites[index]->SetSprite(clawSprites[index]);
    }
}

void BasicClawAnimator::UnloadSkin() {
    SetSkin({}, std::vector<Sprite>(_sprites.size()));
}

void BasicClawAnimator::SetSortingLayer(int layerId) {
    // Only the group's layer places the claw against the scenery and the items: with the group left on the bottom
    // layer, the scenery, which is made after the claw, covered it. The parts share the layer so that their orders hold
    // among them, the sparks' over the head's.
    _sortingGroup.SetSortingLayer(layerId);
    for (SpriteRenderer* sprite : _sprites) {
        sprite->SetSortingLayer(layerId);
    }
    _pipeRenderer.SetSortingLayer(layerId);
    for (SpriteSheetAnimation* spark : _electricFX) {
        spark->GetRenderer().SetSortingLayer(layerId);
    }
}

void BasicClawAnimator::UpdatePipePosition() {
    for (std::size_t index = 0; index < std::min(_pipePoints.size(), _pipeRenderer.Points().size()); ++index) {
        _pipeRenderer.SetPoint(index, _pipePoints[index]->Position());
    }
}

void BasicClawAnimator::PlayBasicClawExhaustedAnimation(Callback onStart, ShownCallback onComplete) {
    PlayExhaustedAnimation(std::move(onComplete));
    PlayFlashColorAnimation()
        .SetDelay(COLOR_OVERLAY_FLASH_DELAY)
        .OnStart([this, onStart = std::move(onStart)] {
            if (onStart) {
                onStart();
            }
            for (SpriteSheetAnimation* spark : _electricFX) {
                spark->GetNode().SetActive(true);
                spark->PlaySequence();
            }
        })
        .OnComplete([this] { AnimateColorOverlayEffect(_exhaustedColor, COLOR_OVERLAY_FADE_TIME); });
}

BasicClawAnimator::RotationData BasicClawAnimator::GetRotationData(const ClawAnimationData& keyframe) const {
    // Arm angles are offsets from the rest pose, except in the rest pose itself.
    const bool isBasePose = &keyframe == &BasePoseData();
    const auto armAngles = [&](Directions side) {
        return ArmAngles(keyframe, side) + keyframe.Rotation() +
               (isBasePose ? Vec3(0) : ArmAngles(BasePoseData(), side));
    };
    return {WithRoll(Pivot(), keyframe.Rotation()), ArmTargets(_leftClaw, armAngles(Directions::Left)),
            ArmTargets(_rightClaw, armAngles(Directions::Right))};
}

Tween BasicClawAnimator::PlayTweenSequence(ClawAnimationType, const ClawAnimationData& keyframe) {
    // The tweens are linear, as the keyframe's ease is the whole sequence's. The pivot turns before the arms, which
    // hang from it but aim at world angles: turned after them, it would carry every arm off its angle by its own
    // last step, and the claw would never quite reach a pose.
    const Seconds time = keyframe.Time();
    const RotationData rotation = GetRotationData(keyframe);
    const Tween sequence = ResetSequence();
    sequence.Append(tween::Rotate(Pivot(), rotation.PivotRotation(), time).SetEase(Ease::Linear));
    sequence.Join(tween::Scale(Pivot(), keyframe.Scale(), time).SetEase(Ease::Linear));
    if (!keyframe.IsHeightIgnored()) {
        const float height =
            keyframe.IsHeightOverriden() ? TakeGrabHeight(GRAB_ANIM_HEIGHT_OFFSET, MIN_CLAW_HEIGHT) : keyframe.Height();
        sequence.Join(tween::MoveY(Pivot(), height, time).SetEase(Ease::Linear));
    }
    const auto join = [&](Node* part, Vec3 target) {
        sequence.Join(tween::Rotate(*part, target, time).SetEase(Ease::Linear));
    };
    join(_leftClaw.UpperPart(), rotation.UpperLeftClawRotation());
    join(_leftClaw.MiddlePart(), rotation.MiddleLeftClawRotation());
    join(_leftClaw.LowerPart(), rotation.LowerLeftClawRotation());
    join(_rightClaw.UpperPart(), rotation.UpperRightClawRotation());
    join(_rightClaw.MiddlePart(), rotation.MiddleRightClawRotation());
    join(_rightClaw.LowerPart(), rotation.LowerRightClawRotation());
    return sequence.SetEase(keyframe.EaseType());
}

void BasicClawAnimator::OnColorOverlayUpdate(Color color) {
    ClawAnimatorBase::OnColorOverlayUpdate(color);
    // A bare pipe keeps its plain look.
    if (_loadedPipeSprite) {
        _pipeRenderer.SetOverlayColor(color);
    }
}

} // namespace lumbrook
