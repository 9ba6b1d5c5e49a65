#pragma once

#include "game/hub/toys/sequences/sequence_controller_base.hpp"

namespace lumbrook::hub {

class Decoration;

/// Stages the disco party: the world darkens, a second tune joins the first, and a disco ball comes and goes.
class PartySequenceController final : public SequenceControllerBase {
public:
    using SequenceControllerBase::SequenceControllerBase;

    /// Until the ball has left, which is long after the UI has come back.
    bool IsSequencePlaying() const override { return static_cast<bool>(_discoBall); }
    /// A party that is still going ends without its callback.
    void StartSequence(std::function<void()> onCompleted);
    void OnDestroy() override { ClearAway(); }

private:
    engine::Routine PartyRoutine(std::function<void()> onCompleted);
    void SetUp();
    void LowerBall();
    void EndMainParty();
    engine::Seconds RaiseBall();
    void ClearAway();
    /// A place at the area's x, with the height and depth of `position`.
    engine::Vec3 AboveArea(engine::Vec3 position) const;
    engine::Vec3 SoundPosition() const;

    engine::Ref<Decoration> _discoBall;
    engine::RoutineHandle _celebrationSequence;
};

} // namespace lumbrook::hub
