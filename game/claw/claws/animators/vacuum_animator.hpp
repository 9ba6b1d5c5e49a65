#pragma once

#include "game/claw/claws/animators/keyframe_tweens.hpp"

namespace lumbrook::claw {

struct VacuumAnimationData : ClawAnimationDataBase {
    float smileEmoteAlpha = 1;
    float happyEmoteAlpha = 0;
    engine::Vec3 emoteScale{1};

    float SmileEmoteAlpha() const { return smileEmoteAlpha; }
    float HappyEmoteAlpha() const { return happyEmoteAlpha; }
    engine::Vec3 EmoteScale() const { return emoteScale; }

    ENGINE_RECORD(rotation, height, scale, easeType, time, smileEmoteAlpha, happyEmoteAlpha, emoteScale)
};

/// Moves the rainbow vacuum and changes its face. Both faces have one parent.
class VacuumAnimator final : public ClawAnimatorBase<VacuumAnimationData> {
public:
    VacuumAnimator(ClawAnimatorParts parts, ClawKeyframes<VacuumAnimationData> keyframes, engine::Renderer& smileEmote,
                   engine::Renderer& happyEmote)
        : ClawAnimatorBase(std::move(parts), std::move(keyframes)), _smileEmote(smileEmote), _happyEmote(happyEmote) {}

private:
    engine::Tween PlayTweenSequence(ClawAnimationType, const VacuumAnimationData& keyframe) override {
        return KeyframeTweens(ResetSequence(), keyframe)
            .With(engine::tween::Fade(_smileEmote, keyframe.SmileEmoteAlpha(), keyframe.time))
            .With(engine::tween::Fade(_happyEmote, keyframe.HappyEmoteAlpha(), keyframe.time))
            .With(engine::tween::Scale(*_smileEmote.GetNode().Parent(), keyframe.EmoteScale(), keyframe.time))
            .Turning(Pivot(), keyframe.rotation)
            .Placing(Pivot())
            .Sequence();
    }

    engine::Renderer& _smileEmote;
    engine::Renderer& _happyEmote;
};

} // namespace lumbrook::claw
