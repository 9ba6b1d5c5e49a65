#pragma once

#include "game/hub/characters/states/char_state_base.hpp"

namespace lumbrook::hub {

/// Dangles from the finger, and is smitten while held over a merge partner.
class DragState final : public CharStateBase {
public:
    using CharStateBase::CharStateBase;

    void Enter() override;
    void Exit() override;

private:
    void ShowWhenDragged(engine::Event<bool>& overlapEvent, CharAnimations animation);
    void Show(CharAnimations animation);
};

} // namespace lumbrook::hub
