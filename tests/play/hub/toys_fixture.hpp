/*
 * Puts a hub area on stage with chosen toys unlocked and characters waiting near the first of
 * them, for tests that seat characters themselves. EnterWith() builds the scene, Seat() puts a
 * character on a toy, and Play() advances time while holding back the characters' own wish to move
 * or leave.
 */
#pragma once

#include "game/hub/toys/toys_manager.hpp"
#include "game/hub/world/stage/camera_move.hpp"
#include "tests/play/hub/pombles_fixture.hpp"

namespace lumbrook::hub {

/// A hub area with chosen toys unlocked, and nobody on them yet.
class ToysFixture : public PomblesFixture {
protected:
    // The toy must belong to some area, as the search result is used without a check.
    static HubAreaType AreaOf(ToyType type) {
        return *std::ranges::find_if(engine::ValuesOf<HubAreaType>(), [&](HubAreaType area) {
            return std::ranges::count(ToysOf(area), type, &ToyData::type) > 0;
        });
    }

    /// The characters are all of different kinds, so that none merge.
    void EnterWith(const std::vector<ToyType>& toys, const std::vector<CharType>& stages) {
        // The first toy decides the area, so the list must not be empty and the other toys must
        // belong there too.
        const HubAreaType area = AreaOf(toys.front());
        _app.Step(2);
        for (const ToyType toy : toys) {
            SavedDataManager::Instance().SpecificHubDataManager(area).UnlockToy(toy);
        }
        std::vector<Inhabitants> inhabitants;
        for (const CharType stage : stages) {
            // The number of inhabitants so far picks the next kind, so there may be no more stages
            // than the area has kinds.
            const PombleType kind = CharactersData::Of(area).CharacterTypes()[inhabitants.size()];
            inhabitants.push_back({kind, stage == CharType::Adult, stage == CharType::Blob});
        }
        Enter(inhabitants, area);
        for (CharControllerBase* character : Live()) {
            Place(*character, ToyDataOf(toys.front()).position.x, 9.3F);
        }
        LookAt(ToyDataOf(toys.front()).position.x);
    }

    static ToyBase& Toy(ToyType type) {
        return **std::ranges::find(The<ToysManager>().OccupiableObjects(), type, &ToyBase::Type);
    }

    void LookAt(float x) {
        The<CameraMove>().MoveCameraToX(x);
        Play(2);
    }

    // The order matters: the character leaves its old place, the toy's own leaving sequence is
    // ended, and only then does the new interaction begin.
    static void Seat(CharControllerBase& character, ToyType toy) {
        character.ForceRemoveFromOccupiableObject();
        Toy(toy).FinishUnoccupancySequence();
        The<ToysManager>().BeginToyInteraction(character, Toy(toy));
    }

    /// Runs for a while in which nobody tires of a toy or sets out for one.
    void Play(
        engine::Seconds duration, const std::function<void()>& eachFrame = [] {}) {
        // Counts 60 frames to the second, so 0.25 s is 15 steps. The characters are held before
        // each step, and eachFrame sees its result.
        for (int frame = engine::RoundToInt(duration * 60); frame > 0; --frame) {
            for (CharControllerBase* character : Live()) {
                character->ResetTimeInToy();
                if (character->IsCharacterIsFree()) {
                    character->StopAndPauseMove(true);
                }
            }
            _app.Step();
            eachFrame();
        }
    }
};

} // namespace lumbrook::hub
