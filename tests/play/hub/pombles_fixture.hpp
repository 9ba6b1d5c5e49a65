/*
 * Prepares a save, loads a hub area with it and gives the tests ways to find, place and drag its
 * characters. Enter does the first two and has to come before the rest, which look their objects
 * up in the loaded scene. Placing calls the characters directly and takes no time, while dragging
 * goes through the driver's finger and lets time pass.
 */
#pragma once

#include "engine/render/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/characters/pombles_manager.hpp"
#include "game/hub/world/grid/grid_system.hpp"
#include "tools/drive/driver.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumbrook::hub {

/// The whole app in a hub area with chosen inhabitants, for a player who is past the tutorials.
class PomblesFixture : public testing::Test {
protected:
    explicit PomblesFixture(engine::Vec2i screen = {1280, 720}) : _app({.seed = Seed(), .size = screen}) {}

    struct Inhabitants {
        PombleType type;
        int adults = 0;
        int blobs = 0;
    };

    static TutorialsSavedDataManager& Lessons() { return SavedDataManager::Instance().TutorialDataManager(); }

    static void LeaveOnlyTutorials(const std::vector<HubTutorials>& pending) {
        // Completes each tutorial that is not in the list, so an empty list completes them all.
        for (const HubTutorials tutorial : engine::ValuesOf<HubTutorials>()) {
            if (std::ranges::count(pending, tutorial) == 0) {
                Lessons().CompleteTutorial(tutorial);
                Lessons().CompleteSpecificHubTutorial(tutorial);
            }
        }
    }

    static void Give(PombleType type, int adults, int blobs = 0) {
        for (int i = 0; i < adults; ++i) {
            CharsData().AddAdult(type);
        }
        for (int i = 0; i < blobs; ++i) {
            CharsData().AddBlob(type);
        }
        // One adult is enough to make the kind count as adult, whatever the number of blobs. With
        // none it is set to blob, even if no blob was given either.
        CharsData().SetCharProgressState(type, adults > 0 ? CharProgressState::Adult : CharProgressState::Blob);
    }

    void Enter(const std::vector<Inhabitants>& inhabitants, HubAreaType area = HubAreaType::Home) {
        _app.Step(2);
        // The area and its inhabitants are saved before the load, because the scene brings to life
        // what it finds in the save.
        PlayerData().SetCurrentArea(area);
        LeaveOnlyTutorials({});
        for (const auto& [type, adults, blobs] : inhabitants) {
            Give(type, adults, blobs);
        }
        _app.Load(engine::NameOf(area));
        _app.Wait(1.5F);
    }

    /// The same number of every kind of the area.
    static std::vector<Inhabitants> OfEachKind(int adults, int blobs, HubAreaType area = HubAreaType::Home) {
        std::vector<Inhabitants> all;
        for (const PombleType type : CharactersData::Of(area).CharacterTypes()) {
            all.push_back({type, adults, blobs});
        }
        return all;
    }

    template <class T>
    static T& The() {
        // The result is dereferenced at once, so T must be in the loaded scene.
        return *engine::Scenes::Root().GetInChildren<T>();
    }
    // A reference to a list that changes as characters come and go; copy it to keep a row across a
    // merge. The overload below gives a copy.
    static const PombleList& Live() { return The<PomblesManager>().Pombles(); }
    static PombleList Live(PombleType type, CharType stage) {
        PombleList found = Live();
        std::erase_if(found, [&](auto* one) { return one->PombleType() != type || one->CharType() != stage; });
        return found;
    }

    /// Takes it off whatever it is doing and stands it on the floor.
    static void Place(CharControllerBase& character, float x, float z = 10) {
        character.SetCurrentIntention(IntentionType::None);
        character.ForceRemoveFromOccupiableObject();
        character.ChangeState(CharState::Idle);
        The<PomblesManager>().SetPombleWalkTargetPos(character, engine::Vec3(x, 0, z));
        // The first change ends what it did at the old spot; this one comes after the move, so
        // that it idles at the new one.
        character.ChangeState(CharState::Idle);
    }

    /// Puts everybody out of sight, and then these in a row before the house.
    void LineUp(const PombleList& row) {
        for (CharControllerBase* character : Live()) {
            Place(*character, -12);
        }
        for (std::size_t index = 0; index < row.size(); ++index) {
            // Four in a row stand at x -4.5, -1.5, 1.5 and 4.5.
            Place(*row[index], -4.5F + 3.0F * static_cast<float>(index));
        }
        _app.Step();
    }

    /// Picks one up with a finger and holds it over the other.
    void Carry(CharControllerBase& dragged, CharControllerBase& target) {
        _app.Down(dragged.GetNode());
        _app.Move(ScreenPointOf(target), 0.3F);
        // The target's point is read anew in case it has moved. The finger stays down, so the
        // caller has to lift it to drop.
        _app.Move(ScreenPointOf(target) + engine::Vec2(4, 0), 0.1F);
    }

    static engine::Vec2 ScreenPointOf(const CharControllerBase& character) {
        return engine::Camera::Main()->WorldToScreen(character.Position());
    }

    /// `--gtest_random_seed=N` gives these tests another run.
    static std::uint64_t Seed() {
        const auto seed = static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed));
        // The flag is 0 unless given, so plain runs share seed 1.
        return seed == 0 ? 1 : seed;
    }

    drive::Driver _app;
};

} // namespace lumbrook::hub
