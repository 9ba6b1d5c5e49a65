/*
 * Gives a toy the jump its character performs, pacing animation, movement and shadow by the energy
 * in the meter. OnJumpState starts all of them together and returns the length of the jump, while
 * Settle moves the character to its rest between jumps. Both move the same character node, and
 * each kills the tween before its own, so the latest call decides where the character goes.
 */
#pragma once

#include "engine/tween/tweens.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/toys/base/toy_spine_animator_base.hpp"
#include "game/hub/world/occupancy/toy_sound_handler_base.hpp"

namespace lumbrook::hub {

struct JumpingToyDefinition {
    RiggedToyDefinition rigged;
    /// The tops of the jumps, in the world.
    engine::Vec3 jumpTargetBlob{0};
    engine::Vec3 jumpTargetAdult{0};
    engine::Curve jumpEase;
    /// The character's shadow on the toy.
    engine::Node& shadow;
};

/// A toy on which its character jumps up and down.
template <class TSpineAnimator, class TAnimationDataHolder, class TAnimationData, class TAnimationTypes, class TStates>
class JumpingToyBase
    : public ToySpineAnimatorBase<TSpineAnimator, TAnimationDataHolder, TAnimationData, TAnimationTypes, TStates> {
public:
    explicit JumpingToyBase(const JumpingToyDefinition& definition)
        : ToySpineAnimatorBase<TSpineAnimator, TAnimationDataHolder, TAnimationData, TAnimationTypes, TStates>(
              definition.rigged),
          _jumpTargetBlob(definition.jumpTargetBlob), _jumpTargetAdult(definition.jumpTargetAdult),
          _jumpEase(definition.jumpEase), shadowRenderer(definition.shadow),
          _initialShadowScale(definition.shadow.LocalScale()) {}

    void Init(const EnergyAccumulationDataHolder& data) override {
        ToySpineAnimatorBase<TSpineAnimator, TAnimationDataHolder, TAnimationData, TAnimationTypes, TStates>::Init(
            data);
        // Read again here, so that a scale given to the shadow after construction is the one each
        // jump starts from.
        _initialShadowScale = shadowRenderer.LocalScale();
    }

protected:
    // A jump switches the shadow on and does not switch it off, so it would otherwise stay behind
    // when the character leaves.
    void OnInteractionEnded(CharControllerBase&) override { ToggleShadow(false); }

    void OnInteractionResumed() override {
        if (CharControllerBase* character = this->MainChar()) {
            character->Animator().ClearTrackAndResetPose(0);
        }
    }

    virtual PackSound JumpSound() const = 0;
    virtual float JumpSoundVolume() const { return 1; }

    /// One jump, with `toyTrack` as the toy's answer to it. Gives its length.
    engine::Seconds OnJumpState(engine::TrackEntry toyTrack) {
        // Needs a seated main character, unlike OnInteractionResumed, which copes with there being
        // none.
        CharControllerBase& character = *this->MainChar();
        toyTrack.SetTimeScale(this->AnimationSpeed());
        this->EmptyTracks(character, {1});
        const engine::TrackEntry jump = character.Animator().PlayAnimation(CharAnimations::JumpFrontNoShadow, 0, true);
        jump.SetTimeScale(this->AnimationSpeed());

        // The scale is 2 - speed, a linear shortening and not a division by the speed. At half
        // energy the speed is 1.355, so 1 s becomes 0.645 s; at full energy it becomes 0.29 s.
        const engine::Seconds duration = jump.Duration() * this->AnimationDurationScale();
        // Energy also makes the jump higher: half a meter adds 0.125 to both y and z of the top, a
        // full one 0.25.
        const float lift = this->ScaledBySpeed(0, HIGHEST_LIFT);
        const engine::Vec3 top = character.IsAdult() ? _jumpTargetAdult : _jumpTargetBlob;
        // A Settle may still be moving the node, and two moves at once would fight over its
        // position.
        engine::tween::Kill(character.GetNode());
        ThereAndBack(engine::tween::Move(character.GetNode(), top + engine::Vec3(0, lift, lift), duration / 2));
        ToggleShadow(true);
        PlayJumpShadowAnimation(duration / 2);
        this->SoundHandler().PlayPitchedSound(JumpSound(), JumpSoundVolume());
        return duration;
    }

    void ToggleShadow(bool on) { shadowRenderer.SetActive(on); }

    /// The shadow shrinks as the character rises and grows back as it lands.
    void PlayJumpShadowAnimation(engine::Seconds duration) {
        engine::tween::Kill(shadowRenderer);
        // A shrink that was cut off leaves the shadow too small, and the way back would then end
        // at that size. `duration` is one way only.
        shadowRenderer.SetLocalScale(_initialShadowScale);
        ThereAndBack(engine::tween::Scale(shadowRenderer, _initialShadowScale * SHADOW_ANIM_SCALE, duration));
    }

    /// Lets the character sink to where it rests between jumps.
    static void Settle(CharControllerBase& character, engine::Vec3 place, engine::Seconds duration) {
        engine::tween::Kill(character.GetNode());
        engine::tween::Move(character.GetNode(), place, duration).SetEase(engine::Ease::OutBack);
    }

    /// Stills the tracks that a character's rest on the toy must not show.
    void ClearUpperTracks() {
        this->Animator().ClearTrack(1);
        this->Animator().ClearTrackAndResetPose(2);
    }

private:
    static constexpr float SHADOW_ANIM_SCALE = 0.5F;
    static constexpr float HIGHEST_LIFT = 0.25F;

    // Two yoyo loops play the tween once forwards and once backwards, so the whole takes twice the
    // tween's own length. That is why OnJumpState passes half its duration.
    void ThereAndBack(engine::Tween tween) const { tween.SetEase(_jumpEase).SetLoops(2, engine::LoopType::Yoyo); }

    engine::Vec3 _jumpTargetBlob;
    engine::Vec3 _jumpTargetAdult;
    engine::Curve _jumpEase;
    // Held by reference, so this node has to outlive the toy.
    engine::Node& shadowRenderer;
    engine::Vec3 _initialShadowScale;
};

} // namespace lumbrook::hub
