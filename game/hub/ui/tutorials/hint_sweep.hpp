#pragma once

#include "engine/core/math.hpp"
#include "engine/time/routine.hpp"

#include <functional>
#include <optional>

namespace lumbrook::hub {

class CharControllerBase;
class Hint;
class TouchableObjectBase;

/// Moves the hand from a character to where it should be dragged, over and over. Once the character is held over its
/// goal, the hand stays there and taps.
class HintSweep {
public:
    /// `moveSpeed` in sweeps a second.
    HintSweep(Hint& hint, float moveSpeed) : _hint(hint), _moveSpeed(moveSpeed) {}

    /// To the middle of another character. The sweep ends by itself when either is merged away.
    void Start(CharControllerBase& from, CharControllerBase& to);
    /// To the foot of an object.
    void StartToObject(CharControllerBase& from, const TouchableObjectBase& to);
    void Stop() const { _routine.Stop(); }

private:
    engine::Routine Sweep(engine::Ref<const TouchableObjectBase> from, engine::Ref<const TouchableObjectBase> to,
                          bool endsAtCenter);

    Hint& _hint;
    float _moveSpeed;
    engine::RoutineHandle _routine;
};

} // namespace lumbrook::hub
