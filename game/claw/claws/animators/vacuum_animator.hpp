/*
 * Animates the vacuum from keyframes. Each one becomes a single sequence in which the pivot turns,
 * moves and scales while two face renderers fade and a separate node scales, all over the
 * keyframe's time.
 */
#pragma once

#include "game/claw/claws/animators/keyframe_tweens.hpp"

namespace lumbrook::claw {

struct VacuumAnimationData : ClawAnimationDataBase {
    // By default the smile shows in full and the happy face not at all.
    float smileEmoteAlpha = 1;
    float happyEmoteAlpha = 0;
    engine::Vec3 emoteScale{1};

    float SmileEmoteAlpha() const { return smileEmoteAlpha; }
    float HappyEmoteAlpha() const { return happyEmoteAlpha; }
    engine::Vec3 EmoteScale() const { return emoteScale; }

    ENGINE_RECORD(rotation, height, scale, easeType, time, smileEmoteAlpha, happyEmoteAlpha, emoteScale)
};

/// Moves the rainbow vacuum and changes its face.
class VacuumAnimator final : public ClawAnimatorBase<VacuumAnimationData> {
public:
    VacuumAnimator(ClawAnimatorParts parts, ClawKeyframes<VacuumAnimationData> keyframes, engine::Node& emotesParent,
                   engine::Renderer& smileEmote, engine::Renderer& happyEmote)
        : ClawAnimatorBase(std::move(parts), std::move(keyframes)), emotesParent(emotesParent),
          smileEmoteRenderer(smileEmote), happyEmoteRenderer(happyEmote) {}

private:
    engine::Tween PlayTweenSequence(ClawAnimationType, const VacuumAnimationData& keyframe) override {
        // The chain runs on a temporary that lasts to the end of the statement, and its sequence
        // is returned by value. Both fades share one ease, so a change from smile to happy passes
        // through 0.5 and 0.5, and the two add up to 1 throughout.
        return KeyframeTweens(ResetSequence(), keyframe)
            .With(engine::tween::Fade(smileEmoteRenderer, keyframe.SmileEmoteAlpha(), keyframe.time))
            .With(engine::tween::Fade(happyEmoteRenderer, keyframe.HappyEmoteAlpha(), keyframe.time))
            .With(engine::tween::Scale(emotesParent, keyframe.EmoteScale(), keyframe.time))
            .Turning(Pivot(), keyframe.rotation)
            .Placing(Pivot())
            .Sequence();
    }

    engine::Node& emotesParent;
    engine::Renderer& smileEmoteRenderer;
    engine::Renderer& happyEmoteRenderer;
};

} // namespace lumbrook::claw
