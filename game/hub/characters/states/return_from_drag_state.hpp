#pragma once

#include "game/hub/characters/states/char_state_base.hpp"

namespace lumbrook::hub {

/// Falls back to the ground after a drag.
class ReturnFromDragState final : public CharStateBase {
public:
    using CharStateBase::CharStateBase;

    void Enter() override;
    void Execute() override;

private:
    engine::Seconds _fallCurrentTime = 0;
    engine::Seconds _fallDuration = 0;
    float _dragReturnStartY = 0;
};

} // namespace lumbrook::hub
