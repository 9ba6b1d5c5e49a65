#include "game/hub/characters/char_controller.hpp"

#include "game/hub/characters/states/walk_state.hpp"

namespace lumbrook::hub {

std::unique_ptr<IState> CharController::CreateWalkState(IGridSystem& gridSystem) {
    return std::make_unique<AdultWalkState>(*this, gridSystem);
}

} // namespace lumbrook::hub
