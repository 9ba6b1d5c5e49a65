#pragma once

#include "game/foundation/tutorials/tutorials_manager_base.hpp"

namespace lumbrook::claw {

class UIManager;

/// What every lesson of the claw game is.
class ClawTutorialBase : public TutorialBase<ClawTutorials> {};

/// The claw game's one lesson: a player who has never grabbed is shown the grab button.
class ClawTutorialsManager final : public TutorialsManagerBase<ClawTutorials, ClawTutorialBase> {
public:
    explicit ClawTutorialsManager(UIManager& uiManager);
};

} // namespace lumbrook::claw
