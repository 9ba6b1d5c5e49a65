/*
 * Remembers which hub, claw and map tutorials are completed and answers questions about them. Each
 * group has a general list, and the hub and claw groups also have lists kept by area. The
 * tutorial's enum type picks the record and its key at compile time; a completion is then added in
 * memory and the whole record is saved under that key. Checks read memory only, and the execution
 * type decides whether the general list or the current area's list is searched.
 */
#include "game/foundation/saved_data/tutorials_saved_data_manager.hpp"

#include "engine/core/log.hpp"
#include "game/foundation/saved_data/player_data_manager.hpp"
#include "game/foundation/saved_data/saved_data_helper.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"

#include <algorithm>

namespace lumbrook {
namespace {

template <class T>
bool Contains(const std::vector<T>& list, T tutorial) {
    return std::ranges::find(list, tutorial) != list.end();
}

void LogUnsupported(std::string_view tutorial) {
    engine::Log::Error("Tutorial data for provided type {} does not exist!", tutorial);
}

// The enum member's name is the key's text, so renaming a member would cut existing saves off from
// their record. An absent or unreadable value gives a default record.
template <class Record>
Record Read(TutorialsSavedDataManager::SaveDataKeys key) {
    return SavedDataHelper::GetFromLibraryJson<Record>(engine::NameOf(key));
}

} // namespace

TutorialsSavedDataManager::TutorialsSavedDataManager(const PlayerDataManager& player)
    : _player(player), _hubTutorialsData(Read<CompletedTutorialsData>(SaveDataKeys::CompletedHubTutorials)),
      _clawTutorialsData(Read<CompletedClawTutorialsData>(SaveDataKeys::CompletedClawTutorials)),
      _specificHubTutorialsData(Read<CompletedSpecificTutorialsData>(SaveDataKeys::CompletedSpecificHubTutorials)),
      _specificClawTutorialsData(
          Read<CompletedSpecificClawTutorialsData>(SaveDataKeys::CompletedSpecificClawTutorials)),
      _mapTutorialsData(Read<CompletedMapTutorialsData>(SaveDataKeys::CompletedMapTutorials)) {}

// Pairs a record with its key so that callers cannot save it under another group's key. The first
// half is a reference, so edits made through the pair reach the member itself. The last branch
// serves the map tutorials.
template <class T>
std::pair<TutorialsSavedDataManager::CompletedTutorialsDataBase<T>&, TutorialsSavedDataManager::SaveDataKeys>
TutorialsSavedDataManager::TutorialsData() {
    if constexpr (std::is_same_v<T, HubTutorials>) {
        return {_hubTutorialsData, SaveDataKeys::CompletedHubTutorials};
    } else if constexpr (std::is_same_v<T, ClawTutorials>) {
        return {_clawTutorialsData, SaveDataKeys::CompletedClawTutorials};
    } else {
        return {_mapTutorialsData, SaveDataKeys::CompletedMapTutorials};
    }
}

// Gives a pointer rather than a reference because map tutorials have no record by area. Callers
// must test it for null first; the key that comes with a null pointer is not used.
template <class T>
std::pair<TutorialsSavedDataManager::CompletedSpecificTutorialsDataBase<T>*, TutorialsSavedDataManager::SaveDataKeys>
TutorialsSavedDataManager::SpecificTutorialsData() {
    if constexpr (std::is_same_v<T, HubTutorials>) {
        return {&_specificHubTutorialsData, SaveDataKeys::CompletedSpecificHubTutorials};
    } else if constexpr (std::is_same_v<T, ClawTutorials>) {
        return {&_specificClawTutorialsData, SaveDataKeys::CompletedSpecificClawTutorials};
    } else {
        return {nullptr, SaveDataKeys::CompletedSpecificHubTutorials};
    }
}

template <class T>
void TutorialsSavedDataManager::CompleteTutorial(T tutorial) {
    auto [record, key] = TutorialsData<T>();
    // An earlier entry is not looked for, so completing a tutorial twice stores it twice. The
    // check asks only whether the list contains it.
    record.CompletedTutorials.push_back(tutorial);
    SavedDataHelper::SetAsLibraryJson(engine::NameOf(key), record);
}

template <class T>
void TutorialsSavedDataManager::CompleteSpecificHubTutorial(T tutorial) {
    auto [record, key] = SpecificTutorialsData<T>();
    if (!record) {
        LogUnsupported(engine::NameOf(tutorial));
        return;
    }
    // Indexing creates the area's list when it is missing, so the first completion in an area
    // needs no setup. Lists of other areas are untouched, but the record is saved with all of
    // them.
    record->CompletedTutorials[_player.CurrentArea()].push_back(tutorial);
    SavedDataHelper::SetAsLibraryJson(engine::NameOf(key), *record);
}

template <class T>
void TutorialsSavedDataManager::SetTutorialAsUnComplete(T tutorial) {
    // Map tutorials cannot be reset: the call is logged, and neither memory nor the store changes.
    // The choice is made at compile time from the type.
    if constexpr (std::is_same_v<T, MapTutorials>) {
        LogUnsupported(engine::NameOf(tutorial));
    } else {
        auto [record, key] = TutorialsData<T>();
        std::vector<T>& completed = record.CompletedTutorials;
        if (const auto first = std::ranges::find(completed, tutorial); first != completed.end()) {
            completed.erase(first);
        }
        // Reached whether or not an entry was found, so resetting a tutorial that was not
        // completed still writes the record.
        SavedDataHelper::SetAsLibraryJson(engine::NameOf(key), record);
    }
}

// Searches one record only, with no falling back to the other: a tutorial in the general list is
// not completed for `HubSpecific` unless the current area's list has it too.
template <class T>
bool TutorialsSavedDataManager::IsTutorialCompleted(
    T tutorial, TutorialExecutionType executionType, const CompletedTutorialsDataBase<T>& tutorialsData,
    const CompletedSpecificTutorialsDataBase<T>* specificTutorialsData) {
    if (executionType != TutorialExecutionType::HubSpecific) {
        return Contains(tutorialsData.CompletedTutorials, tutorial);
    }
    // Map tutorials come here with a null pointer, so asking for them as `HubSpecific` gives
    // false.
    if (!specificTutorialsData) {
        return false;
    }
    // `Find` gives null for an area without a list, which counts as nothing completed. Unlike
    // indexing, it adds no empty list, so a check leaves the record as it was.
    const std::vector<T>* completed =
        specificTutorialsData->CompletedTutorials.Find(SavedDataManager::Instance().PlayerDataManager().CurrentArea());
    return completed && Contains(*completed, tutorial);
}

bool TutorialsSavedDataManager::IsCompletedHubTutorials(HubTutorials tutorial, TutorialExecutionType type) const {
    return IsTutorialCompleted(tutorial, type, _hubTutorialsData, &_specificHubTutorialsData);
}

bool TutorialsSavedDataManager::IsCompletedClawTutorials(ClawTutorials tutorial, TutorialExecutionType type) const {
    return IsTutorialCompleted(tutorial, type, _clawTutorialsData, &_specificClawTutorialsData);
}

bool TutorialsSavedDataManager::IsCompletedMapTutorials(MapTutorials tutorial, TutorialExecutionType type) const {
    // The type is written out because a plain `nullptr` does not let the compiler deduce `T` for
    // the last parameter.
    return IsTutorialCompleted<MapTutorials>(tutorial, type, _mapTutorialsData, nullptr);
}

// The template bodies are in this source file, so code elsewhere links against the instantiations
// made here. Another tutorial enum needs its own line below and its own branch in the two record
// lookups, whose last branches would otherwise take it.
#define INSTANTIATE_FOR(T)                                                                                             \
    template void TutorialsSavedDataManager::CompleteTutorial(T);                                                      \
    template void TutorialsSavedDataManager::CompleteSpecificHubTutorial(T);                                           \
    template void TutorialsSavedDataManager::SetTutorialAsUnComplete(T);                                               \
    template bool TutorialsSavedDataManager::IsTutorialCompleted(                                                      \
        T, TutorialExecutionType, const CompletedTutorialsDataBase<T>&, const CompletedSpecificTutorialsDataBase<T>*);

INSTANTIATE_FOR(HubTutorials)
INSTANTIATE_FOR(ClawTutorials)
INSTANTIATE_FOR(MapTutorials)

} // namespace lumbrook
