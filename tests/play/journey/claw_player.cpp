#include "tests/play/journey/claw_player.hpp"

#include "game/claw/claws/claw_controller_base.hpp"
#include "game/claw/game_manager.hpp"
#include "game/claw/level/items_manager.hpp"
#include "tests/play/journey/diary.hpp"
#include "tests/play/journey/finger.hpp"
#include "tests/play/journey/sight.hpp"

#include <algorithm>

namespace journey {
namespace {

using namespace engine;
using namespace lumbrook::claw;

/// World units.
constexpr float AIM_ERROR = 0.5F;
constexpr float CLOSE_ENOUGH = 0.7F;
constexpr int MOST_MOVES = 3;
/// The player chooses among so many of the tempting prizes that lie highest.
constexpr std::size_t CHOICES = 4;
/// The share of the screen's height at which the back wall is bare.
constexpr float WALL_HEIGHT = 0.55F;

/// None while the scene is being left, or the claw is busy or away.
const ClawController* ReadyClaw() {
    const std::vector<GameManager*> games = All<GameManager>();
    const ClawController* claw = games.empty() ? nullptr : &games.front()->CurrentClaw();
    const bool isReady = claw && claw->IsActiveAndEnabled() && claw->RemainingTurns() > 0 &&
                         !claw->IsCollectingItems() && !claw->IsTransitioning();
    return isReady ? claw : nullptr;
}

bool IsTempting(const ItemBase* item) {
    return !item->IsDeactivated() && (IsItemUnique(item->Size()) || item->Type() == ItemType::Material);
}

} // namespace

void ClawPlayer::Act() {
    if (ReadyClaw()) {
        SendClawTo(ChoosePlace());
    }
    if (ReadyClaw() && _finger.TryPress("Grab")) {
        _diary.NoteReward("grab");
    } else {
        _finger.Ponder();
    }
}

float ClawPlayer::ChoosePlace() {
    std::vector<ItemBase*> prizes;
    std::ranges::copy_if(Find<ItemsManager>()->Items(), std::back_inserter(prizes), IsTempting);
    std::ranges::stable_sort(prizes, std::greater(), [](const ItemBase* item) { return item->Position().y; });
    prizes.resize(std::min(prizes.size(), CHOICES));
    const ItemBase* prize = _finger.AnyOf(prizes);
    return (prize ? prize->Position().x : 0) + _finger.Between(-AIM_ERROR, AIM_ERROR);
}

void ClawPlayer::SendClawTo(float x) {
    for (int move = 0; move < MOST_MOVES; ++move) {
        const ClawController* claw = ReadyClaw();
        if (!claw || std::abs(claw->Position().x - x) < CLOSE_ENOUGH) {
            return;
        }
        const Vec2 wall{OnScreen({x, 0, 0}).x, ScreenAt(0, WALL_HEIGHT).y};
        _finger.Press(glm::clamp(wall, ScreenAt(0.08F, 0), ScreenAt(0.92F, 1)));
    }
}

} // namespace journey
