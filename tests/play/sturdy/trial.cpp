/*
 * Holds the steps that the sturdiness tests have in common: reading numbers from the environment,
 * filling a save through the game's own data managers, and steering the app by touch. LayOutSave
 * works at the title screen and Play goes on from there into the hub. VisitHubAndClaw builds on
 * Play and LeaveScene, which looks for known buttons and falls back on random touches when they do
 * not help.
 */
#include "tests/play/sturdy/trial.hpp"

#include <cstdlib>

#include "engine/core/strings.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/storage/record.hpp"
#include "engine/ui/inspection.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/foundation/tutorials/tutorial_types.hpp"
#include "tools/drive/scene_query.hpp"

namespace sturdy {
namespace {

using namespace lumbrook;

constexpr engine::Seconds PATIENCE = 600;
/// What is on top comes first.
constexpr std::string_view WAYS_OUT[] = {"CloseAd",   "CloseBrowser", "Close",    "PlayButton", "HomeButton",
                                         "MapButton", "ClawButton",   "HomeTile", "YardTile",   "BeachTile"};

// CharsData() and HubData() are not told the area, so the caller has to make it the current one
// first. A complete area gets four adults and four blobs of each kind, a half-done one two of each
// for its first two kinds.
void Populate(HubAreaType area, bool complete) {
    const std::vector<PombleType>& kinds = CharactersData::Of(area).CharacterTypes();
    for (const PombleType kind : std::span(kinds).first(complete ? kinds.size() : 2)) {
        for (int i = 0; i < (complete ? 4 : 2); ++i) {
            CharsData().AddAdult(kind);
            CharsData().AddBlob(kind);
        }
        CharsData().SetCharProgressState(kind, CharProgressState::Adult);
    }
    const engine::Json toys = engine::LoadContentJson("balance/toys.json")[engine::NameOf(area)];
    for (const engine::Json& toy : std::span(toys.Items()).first(complete ? toys.Size() : 1)) {
        HubData().UnlockToy(engine::ParseEnum<ToyType>(toy["type"].AsString()).value());
    }
    HubData().SetEnergy(4.5F);
    HubData().SetCoinsShopEnabled(true);
}

/// In the middle of the game, the later lessons are still to come.
void Teach(bool everything) {
    TutorialsSavedDataManager& lessons = SavedDataManager::Instance().TutorialDataManager();
    for (const HubTutorials lesson : engine::ValuesOf<HubTutorials>()) {
        // Relies on the order of the enum: lessons declared after MergeBlobTutorial stay open.
        if (everything || lesson <= HubTutorials::MergeBlobTutorial) {
            lessons.CompleteTutorial(lesson);
            lessons.CompleteSpecificHubTutorial(lesson);
        }
    }
}

std::vector<engine::Vec2> ReachableWaysOut() {
    const std::vector<engine::ui::TouchTarget> targets = engine::ui::FindTouchTargets();
    std::vector<engine::Vec2> points;
    // Going by name first keeps the order of WAYS_OUT, so the front point belongs to whatever lies
    // on top, not to the first target found.
    for (const std::string_view name : WAYS_OUT) {
        for (const auto& [node, point] : targets) {
            if (node->Name() == name) {
                points.push_back(point);
            }
        }
    }
    return points;
}

} // namespace

int Setting(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    // An unset variable becomes an empty text, which is no number, so it falls back just like an
    // unreadable one.
    return engine::ParseInt(value ? value : "").value_or(fallback);
}

int Seed() {
    return Setting("POMBLES_SEED", 1);
}

void LayOutSave(drive::Driver& driver, Progress progress, HubAreaType area) {
    driver.Until("PlayButton");
    if (progress != Progress::New) {
        for (const HubAreaType each : engine::ValuesOf<HubAreaType>()) {
            // Populate fills whichever area is current, so this has to come before it.
            PlayerData().SetCurrentArea(each);
            Populate(each, progress == Progress::Complete);
            Teach(progress == Progress::Complete);
        }
        PlayerData().SetCoins(500);
        PlayerData().SetMaterials(20);
        PlayerData().SetMapEnabled(true);
        // The loop has left the last area current, so the wanted one is set at the end.
        PlayerData().SetCurrentArea(area);
    }
}

void Play(drive::Driver& driver) {
    driver.Until("PlayButton");
    driver.Wait(1.5F);
    driver.Tap("PlayButton");
    driver.Until("ClawButton");
}

bool LeaveScene(drive::Driver& driver) {
    // The reference turns false when this root is destroyed, and that is how the loop and the
    // result notice that the scene has been left.
    const engine::Ref<engine::Node> scene = engine::Scenes::Root();
    for (const double end = engine::Time::RealNow() + PATIENCE; scene && engine::Time::RealNow() < end;) {
        if (const std::vector<engine::Vec2> ways = ReachableWaysOut(); !ways.empty()) {
            driver.Tap(ways.front());
            driver.Wait(2.5F);
        }
        // A lesson or an empty battery may bar the way until something has been played with.
        if (scene && ReachableWaysOut().size() < 2) {
            driver.Monkey(5);
        }
    }
    return !scene;
}

void VisitHubAndClaw(drive::Driver& driver) {
    Play(driver);
    driver.Wait(3);
    // Loaded directly, so the visit does not depend on the hub letting the player through to the
    // machine.
    driver.Load("ClawMinigame");
    driver.Wait(3);
    if (drive::FindNode("Grab")) {
        driver.Tap("Grab");
        driver.Wait(6);
    }
    // Throws instead of returning a result, so that a caller cannot overlook that it is stuck.
    if (!LeaveScene(driver)) {
        throw drive::Failure("the claw machine could not be left");
    }
}

} // namespace sturdy
