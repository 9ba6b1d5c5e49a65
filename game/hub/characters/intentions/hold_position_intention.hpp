#pragma once

#include "game/hub/characters/intentions/intention_base.hpp"

namespace lumbrook::hub {

/// Returns to a place whenever the character comes to rest elsewhere. It starts with the present place; for another,
/// set the value afterwards and call `ForceUpdateStateChange`.
class HoldPositionIntention final : public IntentionBase<engine::Vec3> {
public:
    static constexpr float MIN_DISTANCE = 0.1F;

    using IntentionBase::IntentionBase;

    bool AtPosition() const { return _atPosition; }
    void SetAtPosition(bool atPosition) { _atPosition = atPosition; }

    void Start() override;
    void OnStateChange(IState* currentState, IState* newState) override;

private:
    bool _atPosition = false;
};

} // namespace lumbrook::hub
