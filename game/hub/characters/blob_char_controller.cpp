#include "game/hub/characters/blob_char_controller.hpp"

#include "game/hub/characters/states/blob_walk_state.hpp"

namespace lumbrook::hub {

CharAnimations BlobCharController::GetCurrentWalkAnim(Directions direction) const {
    const bool isLeft = direction == Directions::Left;
    if (CurrentWalkType() == WalkType::Run) {
        return isLeft ? CharAnimations::LeftRun : CharAnimations::RightRun;
    }
    return isLeft ? CharAnimations::LeftWalk : CharAnimations::RightWalk;
}

std::unique_ptr<IState> BlobCharController::CreateWalkState(IGridSystem& gridSystem) {
    return std::make_unique<BlobWalkState>(*this, gridSystem);
}

} // namespace lumbrook::hub
