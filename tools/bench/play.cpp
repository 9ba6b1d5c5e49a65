/*
 * Benchmarks that play the game through a `Session`: a crowded hub, growing populations, the claw
 * game, startup with scene loads, and repeated trips between scenes. Each first has `CompleteArea`
 * write a finished area into the saved data and pass the title screen; the startup one takes its
 * first figure even before that. Most then go into a scene with `Enter`, which leaves its frames
 * unmeasured, and call `Measure` for the part that counts. The helpers look the scene's components
 * up from the root whenever they need them, since scenes come and go.
 */
#include "tools/bench/benchmarks.hpp"

#include "engine/platform/application.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "game/claw/claws/claw_controller_base.hpp"
#include "game/claw/game_manager.hpp"
#include "game/claw/level/items_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/characters/pombles_manager.hpp"
#include "game/hub/toys/sequences/sequence_manager.hpp"
#include "game/hub/toys/toy_data.hpp"
#include "tools/bench/gauges.hpp"
#include "tools/bench/session.hpp"
#include "tools/drive/scene_query.hpp"

namespace bench {
namespace {

using namespace engine;
using namespace lumbrook;

constexpr HubAreaType AREA = HubAreaType::Beach;
constexpr int PARTY_GUESTS = 50;
constexpr int PARTY_SECONDS = 20;
// Bounds the loop in `HatchUpTo` even if the live count never reaches its goal.
constexpr int MOST_HATCHES = 100;
constexpr float FRONT_ROW = 8.8F;
constexpr int GRABS = 6;
constexpr int TRIPS = 100;

// The component must exist in the loaded scene, as the result of the search is dereferenced
// unchecked. Call it again after a scene change rather than keep the reference.
template <class T>
T& The() {
    return *Scenes::Root().GetInChildren<T>();
}

// The load steps two frames and throws if the scene is not current by then. Two more seconds, 120
// frames, pass before the picture is drawn, so the first frames of a scene stay out of later
// measurements.
void Enter(Session& session, std::string_view scene) {
    session.App().Load(scene);
    session.App().Wait(2);
    session.Show();
}

/// Shows the title, gives the player all that the area has to unlock, and goes there.
void CompleteArea(Session& session) {
    session.App().Until("PlayButton");
    session.App().Wait(1);
    session.Show();
    // The progress is written while the title is still up, so it is in place before the tap on the
    // play button leads on.
    PlayerData().SetCurrentArea(AREA);
    PlayerData().SetMapEnabled(true);
    TutorialsSavedDataManager& tutorials = SavedDataManager::Instance().TutorialDataManager();
    for (const HubTutorials tutorial : ValuesOf<HubTutorials>()) {
        tutorials.CompleteTutorial(tutorial);
        tutorials.CompleteSpecificHubTutorial(tutorial);
    }
    for (const hub::ToyData& toy : hub::ToysOf(AREA)) {
        HubData().UnlockToy(toy.type);
    }
    HubData().SetCoinsShopEnabled(true);
    for (const PombleType type : CharactersData::Of(AREA).CharacterTypes()) {
        CharsData().SetCharProgressState(type, CharProgressState::Adult);
    }
    session.App().Tap("PlayButton");
    session.App().Until("ClawButton");
    for (int spot = 0; spot < std::ssize(CharsData().CapsuleSpots()); ++spot) {
        CharsData().ChangeCapsuleSpotState(spot, CapsuleSpotState::Empty);
    }
}

/// Of every kind in turn.
void AddAdults(int count) {
    const auto& types = CharactersData::Of(AREA).CharacterTypes();
    for (int index = 0; index < count; ++index) {
        // Counts down from the last kind: with five kinds the indices run 4, 3, 2, 1, 0, 4 and so
        // on. The last kind thus gets its adults first, and `ThrowParty` needs two of those. There
        // must be at least one kind.
        CharsData().AddAdult(types[types.size() - 1 - index % types.size()]);
    }
}

/// Stands two adults of the last kind in the front row, and drags one onto the other.
void ThrowParty(drive::Driver& app) {
    auto& manager = The<hub::PomblesManager>();
    hub::PombleList stars = manager.Pombles();
    // Thins out a local list; the manager keeps its characters.
    std::erase_if(stars, [](const hub::CharControllerBase* character) {
        return character->PombleType() != CharactersData::Of(AREA).CharacterTypes().back() || !character->IsAdult();
    });
    const Camera& camera = *Camera::Main();
    for (const int index : {0, 1}) {
        // Throws if fewer than two such adults are live.
        hub::CharControllerBase& star = *stars.at(index);
        star.SetCurrentIntention(hub::IntentionType::None);
        star.ForceRemoveFromOccupiableObject();
        star.ChangeState(hub::CharState::Idle);
        manager.SetPombleWalkTargetPos(star,
                                       Vec3(camera.GetNode().Position().x + (index == 0 ? -2.0F : 2.0F), 0, FRONT_ROW));
        // Set again after the walk target, so that the star is idle whatever that call did to its
        // state.
        star.ChangeState(hub::CharState::Idle);
    }
    app.Step();
    // Both ends are turned into screen points before the finger goes down, and the drag does not
    // follow a star that moves during its 24 frames.
    app.Drag(stars[0]->GetNode(), Vec2(camera.WorldToScreen(stars[1]->Position())), 0.4F);
    if (!app.WaitUntil([] { return The<hub::SequenceManager>().IsAnySequencePlaying(); }, 2)) {
        // Without the party the benchmark would report figures for a quieter scene than it is
        // meant to measure.
        throw std::runtime_error("the party did not start");
    }
}

double LiveCharacters() {
    return static_cast<double>(The<hub::PomblesManager>().Pombles().size());
}

/// An area starts with at most 40 live characters, and stashes the rest; more come only out of capsules.
void HatchUpTo(int count) {
    const auto& types = CharactersData::Of(AREA).CharacterTypes();
    // The live count is read anew before each hatching, so with 40 live and a goal of 50 it stops
    // as soon as the tenth counts. Kinds are taken from the first onwards, and places lie within 5
    // units to either side of the camera.
    for (int hatched = 0; LiveCharacters() < count && hatched < MOST_HATCHES; ++hatched) {
        const Vec3 place(Camera::Main()->GetNode().Position().x + Random::Range(-5.0F, 5.0F), 0,
                         Random::Range(11.0F, 13.0F));
        The<hub::PomblesManager>().SpawnNewBlob(types[hatched % types.size()], place);
    }
}

} // namespace

void RunHub() {
    Session session;
    CompleteArea(session);
    AddAdults(PARTY_GUESTS);
    Enter(session, NameOf(AREA));
    HatchUpTo(PARTY_GUESTS);
    session.App().Wait(2);
    ThrowParty(session.App());
    session.Show();
    // Measures 20 times 60 frames. Topping up happens between the `Measure` calls, so the spawning
    // calls themselves are not in the samples.
    for (int second = 0; second < PARTY_SECONDS; ++second) {
        // Those that wander out of sight are stashed.
        HatchUpTo(PARTY_GUESTS);
        session.Measure(1);
    }
    Report("characters", LiveCharacters());
    session.ReportFrames();
}

void RunPopulation() {
    constexpr int STEP = 10;
    Session session;
    CompleteArea(session);
    // The adults add up over the rounds, 10, 20 and so on to 50, to match the count. Restarting
    // after the scene is entered drops the previous round's samples, and each median rests on 300
    // frames.
    for (int count = STEP; count <= PARTY_GUESTS; count += STEP) {
        AddAdults(STEP);
        Enter(session, NameOf(AREA));
        session.Restart();
        for (int second = 0; second < 5; ++second) {
            HatchUpTo(count);
            session.Measure(1);
        }
        Report(fmt::format("logic_ms_p50_with_{}", count), session.MedianLogic());
    }
}

void RunClaw() {
    Session session;
    CompleteArea(session);
    HubData().SetEnergy(GRABS + 1);
    Enter(session, "ClawMinigame");
    Report("items", static_cast<double>(The<claw::ItemsManager>().Items().size()));
    // Looks the claw up on each call. A grab is over once the claw is at rest and the item popup's
    // fade is gone.
    const auto isReady = [] {
        const claw::ClawController& claw = The<claw::GameManager>().CurrentClaw();
        return !claw.IsCollectingItems() && !claw.IsTransitioning() && !drive::FindNode("ItemPopup/TransparentFade");
    };
    for (int grab = 0; grab < GRABS; ++grab) {
        // Goes left, right, right, left and then over again, so that the moves cancel out and the
        // claw does not end up pressed against one side.
        session.App().Down(grab % 4 < 1 || grab % 4 > 2 ? "MoveLeft" : "MoveRight");
        session.Measure(0.5F);
        session.App().Up();
        session.App().Tap("Grab");
        // Measures at least 30 frames after the tap before it first asks, so the start of the grab
        // is always in the samples.
        do {
            session.Measure(0.5F);
        } while (!isReady());
    }
    session.ReportFrames();
}

void RunStartup() {
    Session session;
    // Must follow the session directly: its constructor runs and draws the first frame, and
    // anything in between would add to the age.
    Report("first_frame_ms", ProcessAgeMilliseconds());
    CompleteArea(session);
    AddAdults(PARTY_GUESTS);
    double slowest = 0;
    for (const std::string_view scene : {"Beach", "ClawMinigame", "Map", "Yard", "Home", "Intro"}) {
        // A name that is also an area becomes the current area before its scene loads; the others
        // leave it as it was.
        if (const auto area = ParseEnum<HubAreaType>(scene)) {
            PlayerData().SetCurrentArea(*area);
        }
        const double time = MillisecondsOf([&] {
            // Unlike the driver's steps, these do not wait for the servers.
            Scenes::Load(scene);
            Application::Step();
            Application::Step();
            session.Show();
        });
        Report(fmt::format("load_ms_{}", scene), time);
        slowest = std::max(slowest, time);
        // Outside the timed part, so that what a scene still does after its first picture does not
        // count towards the next load.
        session.App().Wait(2);
    }
    Report("scene_load_ms", slowest);
}

void RunTrips() {
    Session session;
    CompleteArea(session);
    AddAdults(PARTY_GUESTS);
    for (int trip = 1; trip <= TRIPS; ++trip) {
        HubData().SetEnergy(1);
        for (const std::string_view scene : {"Beach", "ClawMinigame", "Beach", "Map"}) {
            Enter(session, scene);
        }
        // Reports after trips 10, 25, 50, 75 and 100. Memory that keeps growing between these
        // points is not being given back.
        if (trip == 10 || trip % (TRIPS / 4) == 0) {
            Report(fmt::format("resident_mb_after_{}", trip), ResidentMegabytes());
            Report(fmt::format("heap_mb_after_{}", trip), HeapMegabytes());
        }
    }
    Report("peak_mb", PeakMegabytes());
}

} // namespace bench
