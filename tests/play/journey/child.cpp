/*
 * Plays the game turn by turn until the diary holds a wanted milestone. Each turn looks at the
 * current scene, hands control to the player for that scene, brings the progress up to date and
 * then checks that the journey still gets somewhere. Claw and hub players write into the same
 * diary that ends the loop and times the rewards. A journey that gets nowhere ends in an exception
 * that carries a report.
 */
#include "tests/play/journey/child.hpp"

#include "engine/ui/inspection.hpp"
#include "game/foundation/loading/transition_controller.hpp"
#include "game/foundation/map/areas/map_area_base.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "tests/play/journey/sight.hpp"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <unistd.h>

namespace journey {
namespace {

using namespace engine;
using namespace lumbrook;

/// Beyond these the game has stopped answering, or goes round in circles.
constexpr double LONGEST_WITHOUT_A_REWARD = 10 * 60;
constexpr double LONGEST_IN_AN_AREA = 120 * 60;

Scene CurrentScene() {
    return ParseEnum<Scene>(Scenes::CurrentName()).value_or(Scene::QuillIntro);
}

} // namespace

void Child::PlayUntil(const std::string& milestone) {
    while (!_diary.Has(milestone)) {
        const double before = Now();
        Act();
        // A turn without a touch may take no game time. Pondering moves the clock on, without
        // which the loop would spin and the time limits below could never be reached.
        if (Now() == before) {
            _finger.Ponder();
        }
        _progress.Update();
        CheckNotStuck();
    }
}

void Child::Act() {
    const Scene scene = CurrentScene();
    // Offers come first because they are tried in every scene. A scene whose name does not parse
    // counts as QuillIntro, so it is waited out.
    if (_offers.TryAnswer() || scene == Scene::QuillIntro || TransitionController::Instance().ScreenVisible()) {
        return;
    }
    switch (scene) {
    case Scene::Intro: _finger.TryPress("PlayButton"); break;
    case Scene::Map: ChooseOnTheMap(); break;
    case Scene::ClawMinigame: _claw.Act(); break;
    default: _hub.Act();
    }
}

void Child::ChooseOnTheMap() {
    _finger.Ponder();
    for (const map::MapAreaBase* tile : All<map::MapAreaBase>()) {
        if (tile->AreaType() != _progress.FirstUnfinishedArea()) {
            continue;
        }
        const Vec2 point = OnScreen(tile->GetNode().Position());
        // Measured from the middle in screen widths: a tile at 0.75 gives 0.25 and is pressed, one
        // at 1.2 gives 0.7 and is first swiped closer, from 0.75 to 0.25.
        const float offset = point.x / ScreenAt(1, 0).x - 0.5F;
        if (std::abs(offset) < 0.4F) {
            _finger.Press(point);
        } else {
            _finger.Swipe(ScreenAt(0.5F + 0.25F * Sign(offset), 0.9F), ScreenAt(0.5F - 0.25F * Sign(offset), 0.9F));
        }
        return;
    }
}

void Child::CheckNotStuck() const {
    const std::optional<HubAreaType> area = _progress.FirstUnfinishedArea();
    if (area && _diary.SinceLastReward() > LONGEST_WITHOUT_A_REWARD) {
        GiveUp("nothing has come of any touch for ten minutes", *area);
    }
    // Before the arrival is noted its time is infinite, so the difference is minus infinity and
    // this limit cannot trip.
    if (area && Now() - _diary.TimeOf(fmt::format("{}: arrival", *area)) > LONGEST_IN_AN_AREA) {
        GiveUp("the area is not done after two hours", *area);
    }
}

void Child::GiveUp(std::string_view reason, HubAreaType area) const {
    // The process id keeps runs that share a temporary folder from overwriting each other's
    // picture.
    const std::string picture = fmt::format("{}pombles-stuck-{}.png", testing::TempDir(), getpid());
    _app.Shot(picture);
    std::vector<std::string> buttons;
    for (const ui::TouchTarget& target : ui::FindTouchTargets()) {
        buttons.push_back(target.node->Name());
    }
    throw drive::Failure(fmt::format("Stuck at {} in the scene {}: {}.\n"
                                     "Still missing: {}.\n"
                                     "In hand: {} energy, {} coins, {} materials. Buttons within reach: {}.\n"
                                     "The screen: {}\n{}",
                                     FormatTime(Now()), Scenes::CurrentName(), reason,
                                     fmt::join(_progress.MissingIn(area), ", "), HubData().AccumulatedEnergy(),
                                     PlayerData().Coins(), PlayerData().Materials(), fmt::join(buttons, ", "), picture,
                                     _diary.Timeline()));
}

} // namespace journey
