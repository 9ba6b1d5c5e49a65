#include "game/foundation/animation/claw/basic_claw_animator.hpp"

#include "engine/render/renderers/line_renderer.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/animation/sprite_sheet_animation.hpp"

namespace lumbrook {
namespace {

using namespace engine;

constexpr Seconds COLOR_OVERLAY_FLASH_DELAY = 1;
constexpr Seconds COLOR_OVERLAY_FADE_TIME = 2;
constexpr float GRAB_ANIM_HEIGHT_OFFSET = 1.25f;
constexpr float MIN_CLAW_HEIGHT = -2.5f;
constexpr Color EXHAUSTED_COLOR = Color::Hex(0x6b6e99, 0.55f);

/// The node's world angles with another turn about z.
Vec3 WithRoll(const Node& node, float degrees) {
    return {Vec2(node.Euler()), degrees};
}

void PoseArm(const BasicClawAnimator::AnimatableClaw& arm, Vec3 angles) {
    for (int part = 0; Node * node : arm) {
        node->SetEuler(WithRoll(*node, angles[part++]));
    }
}

void JoinArm(const Tween& sequence, const BasicClawAnimator::AnimatableClaw& arm, Vec3 angles, Seconds time) {
    for (int part = 0; Node * node : arm) {
        sequence.Join(tween::Rotate(*node, WithRoll(*node, angles[part++]), time).SetEase(Ease::Linear));
    }
}

} // namespace

BasicClawAnimator::BasicClawAnimator(const Definition& definition)
    : ClawAnimatorBase({.pivot = definition.pivot, .renderers = {definition.sprites.begin(), definition.sprites.end()}},
                       definition.keyframes),
      _leftClaw(definition.leftClaw), _rightClaw(definition.rightClaw), _sprites(definition.sprites),
      _pipeRenderer(*definition.pipeRenderer), _pipePoints(definition.pipePoints), _electricFX(definition.electricFX) {
    PoseArm(_leftClaw, BasePoseData().left + BasePoseData().rotation);
    PoseArm(_rightClaw, BasePoseData().right + BasePoseData().rotation);
    UpdatePipePosition();
}

void BasicClawAnimator::SetSkin(Sprite pipeSprite, std::span<const Sprite> clawSprites) {
    _pipeRenderer.SetSprite(std::move(pipeSprite));
    for (std::size_t index = 0; index < std::min(_sprites.size(), clawSprites.size()); ++index) {
        _sprites[index]->SetSprite(clawSprites[index]);
    }
}

void BasicClawAnimator::UnloadSkin() {
    SetSkin({}, std::vector<Sprite>(_sprites.size()));
}

void BasicClawAnimator::SetSortingLayer(int layerId) {
    for (Sortable* sortable : GetNode().GetAllInChildren<Sortable>()) {
        sortable->SetSortingLayer(layerId);
    }
}

void BasicClawAnimator::UpdatePipePosition() {
    for (std::size_t index = 0; index < _pipePoints.size(); ++index) {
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
        .OnComplete([this] { AnimateColorOverlayEffect(EXHAUSTED_COLOR, COLOR_OVERLAY_FADE_TIME); });
}

Tween BasicClawAnimator::PlayTweenSequence(ClawAnimationType, const ClawAnimationData& keyframe) {
    // The tweens are linear, as the keyframe's ease is the whole sequence's. The pivot turns before the arms, which
    // hang from it but aim at world angles.
    const Seconds time = keyframe.time;
    const Tween sequence = ResetSequence();
    sequence.Append(tween::Rotate(Pivot(), WithRoll(Pivot(), keyframe.rotation), time).SetEase(Ease::Linear));
    sequence.Join(tween::Scale(Pivot(), keyframe.scale, time).SetEase(Ease::Linear));
    if (!keyframe.ignoreHeight) {
        const float height =
            keyframe.overrideHeight ? TakeGrabHeight(GRAB_ANIM_HEIGHT_OFFSET, MIN_CLAW_HEIGHT) : keyframe.height;
        sequence.Join(tween::MoveY(Pivot(), height, time).SetEase(Ease::Linear));
    }
    JoinArm(sequence, _leftClaw, BasePoseData().left + keyframe.left + keyframe.rotation, time);
    JoinArm(sequence, _rightClaw, BasePoseData().right + keyframe.right + keyframe.rotation, time);
    return sequence.SetEase(keyframe.easeType);
}

void BasicClawAnimator::OnColorOverlayUpdate(Color color) {
    ClawAnimatorBase::OnColorOverlayUpdate(color);
    _pipeRenderer.SetOverlayColor(color);
}

} // namespace lumbrook
