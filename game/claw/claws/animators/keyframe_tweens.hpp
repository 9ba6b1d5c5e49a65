#pragma once

#include "engine/scene/node.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/animation/claw/claw_animator_base.hpp"

namespace lumbrook::claw {

/// Collects the tweens of one keyframe. They run together and are linear, as the keyframe's ease is the sequence's.
class KeyframeTweens {
public:
    KeyframeTweens(engine::Tween sequence, const ClawAnimationDataBase& keyframe)
        : _sequence(sequence.SetEase(keyframe.easeType)), _keyframe(keyframe) {}

    const KeyframeTweens& With(engine::Tween tween) const {
        _sequence.Insert(0, tween.SetEase(engine::Ease::Linear));
        return *this;
    }

    const KeyframeTweens& Turning(engine::Node& pivot, float degrees) const {
        return With(engine::tween::Rotate(pivot, {0, 0, degrees}, _keyframe.time));
    }

    /// To the keyframe's height and scale.
    const KeyframeTweens& Placing(engine::Node& pivot) const {
        return With(engine::tween::MoveY(pivot, _keyframe.height, _keyframe.time))
            .With(engine::tween::Scale(pivot, _keyframe.scale, _keyframe.time));
    }

    engine::Tween Sequence() const { return _sequence; }

private:
    engine::Tween _sequence;
    const ClawAnimationDataBase& _keyframe;
};

} // namespace lumbrook::claw
