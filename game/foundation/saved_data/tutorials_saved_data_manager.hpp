#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/storage/record.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/foundation/tutorials/tutorial_types.hpp"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace lumbrook {

class PlayerDataManager;

/// Which tutorials the player has completed, for the whole game and per area. `T` is `HubTutorials`, `ClawTutorials`
/// or `MapTutorials`; the map's can be neither completed per area nor taken back.
class TutorialsSavedDataManager {
public:
    /// The store's keys, one per record; not kept per area.
    ENGINE_NESTED_ENUM(SaveDataKeys, CompletedHubTutorials, CompletedClawTutorials, CompletedSpecificHubTutorials,
                       CompletedSpecificClawTutorials, CompletedMapTutorials);

    /// The tutorials of one kind completed in the whole game, in the order completed.
    template <class T>
    struct CompletedTutorialsDataBase {
        std::vector<T> CompletedTutorials;

        ENGINE_RECORD(CompletedTutorials)
    };

    /// The tutorials of one kind completed in each area.
    template <class T>
    struct CompletedSpecificTutorialsDataBase {
        engine::OrderedMap<HubAreaType, std::vector<T>> CompletedTutorials;

        ENGINE_RECORD(CompletedTutorials)
    };

    using CompletedTutorialsData = CompletedTutorialsDataBase<HubTutorials>;
    using CompletedClawTutorialsData = CompletedTutorialsDataBase<ClawTutorials>;
    using CompletedMapTutorialsData = CompletedTutorialsDataBase<MapTutorials>;
    using CompletedSpecificTutorialsData = CompletedSpecificTutorialsDataBase<HubTutorials>;
    using CompletedSpecificClawTutorialsData = CompletedSpecificTutorialsDataBase<ClawTutorials>;

    explicit TutorialsSavedDataManager(const PlayerDataManager& player);

    /// Appends without looking for an earlier entry.
    template <class T>
    void CompleteTutorial(T tutorial);
    /// Completes it for the current area only.
    template <class T>
    void CompleteSpecificHubTutorial(T tutorial);
    /// Takes back one global completion.
    template <class T>
    void SetTutorialAsUnComplete(T tutorial);

    bool IsCompletedHubTutorials(HubTutorials tutorial, TutorialExecutionType type) const;
    bool IsCompletedClawTutorials(ClawTutorials tutorial, TutorialExecutionType type) const;
    bool IsCompletedMapTutorials(MapTutorials tutorial, TutorialExecutionType type) const;

    /// A per-area completion is looked up for the player's current area; without a per-area record it is false.
    template <class T>
    static bool IsTutorialCompleted(T tutorial, TutorialExecutionType executionType,
                                    const CompletedTutorialsDataBase<T>& tutorialsData,
                                    const CompletedSpecificTutorialsDataBase<T>* specificTutorialsData);

private:
    /// The record of `T`'s global completions, with its key.
    template <class T>
    std::pair<CompletedTutorialsDataBase<T>&, SaveDataKeys> TutorialsData();
    /// The record of `T`'s per-area completions, with its key; none for the map's.
    template <class T>
    std::pair<CompletedSpecificTutorialsDataBase<T>*, SaveDataKeys> SpecificTutorialsData();

    const PlayerDataManager& _player;
    // In the order of their keys, which is the order they are read in.
    CompletedTutorialsData _hubTutorialsData;
    CompletedClawTutorialsData _clawTutorialsData;
    CompletedSpecificTutorialsData _specificHubTutorialsData;
    CompletedSpecificClawTutorialsData _specificClawTutorialsData;
    CompletedMapTutorialsData _mapTutorialsData;
};

} // namespace lumbrook
