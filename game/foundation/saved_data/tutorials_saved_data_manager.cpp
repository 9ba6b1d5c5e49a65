#include "game/foundation/saved_data/tutorials_saved_data_manager.hpp"

#include "engine/core/log.hpp"
#include "game/foundation/saved_data/player_data_manager.hpp"
#include "game/foundation/saved_data/saved_data_helper.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"

#include <algorithm>

namespace lumbrook {
namespace {

using namespace SavedDataHelper;

template <class T>
bool Contains(const std::vector<T>& list, T tutorial) {
    return std::ranges::find(list, tutorial) != list.end();
}

void LogUnsupported(std::string_view tutorial) {
    engine::Log::Error("Tutorial data for provided type {} does not exist!", tutorial);
}

} // namespace

template <class T>
TutorialsSavedDataManager::Family<T>::Family(SaveDataKeys globalKey, std::optional<SaveDataKeys> specificKey)
    : globalKey(engine::NameOf(globalKey)), specificKey(specificKey ? engine::NameOf(*specificKey) : ""),
      global(GetFromLibraryJson<decltype(global)>(this->globalKey)) {
    if (specificKey) {
        specific = GetFromLibraryJson<decltype(specific)>(this->specificKey);
    }
}

TutorialsSavedDataManager::TutorialsSavedDataManager(const PlayerDataManager& player)
    : _player(player), _families{{SaveDataKeys::CompletedHubTutorials, SaveDataKeys::CompletedSpecificHubTutorials},
                                 {SaveDataKeys::CompletedClawTutorials, SaveDataKeys::CompletedSpecificClawTutorials},
                                 {SaveDataKeys::CompletedMapTutorials, std::nullopt}} {}

template <class T>
void TutorialsSavedDataManager::CompleteTutorial(T tutorial) {
    auto& family = std::get<Family<T>>(_families);
    family.global.CompletedTutorials.push_back(tutorial);
    SetAsLibraryJson(family.globalKey, family.global);
}

template <class T>
void TutorialsSavedDataManager::CompleteSpecificHubTutorial(T tutorial) {
    auto& family = std::get<Family<T>>(_families);
    if (family.specificKey.empty()) {
        LogUnsupported(engine::NameOf(tutorial));
        return;
    }
    family.specific.CompletedTutorials[_player.CurrentArea()].push_back(tutorial);
    SetAsLibraryJson(family.specificKey, family.specific);
}

template <class T>
void TutorialsSavedDataManager::SetTutorialAsUnComplete(T tutorial) {
    if constexpr (std::is_same_v<T, MapTutorials>) {
        LogUnsupported(engine::NameOf(tutorial));
    } else {
        auto& family = std::get<Family<T>>(_families);
        std::vector<T>& completed = family.global.CompletedTutorials;
        if (const auto first = std::ranges::find(completed, tutorial); first != completed.end()) {
            completed.erase(first);
        }
        SetAsLibraryJson(family.globalKey, family.global);
    }
}

template <class T>
bool TutorialsSavedDataManager::IsTutorialCompleted(
    T tutorial, TutorialExecutionType executionType, const CompletedTutorialsDataBase<T>& tutorialsData,
    const CompletedSpecificTutorialsDataBase<T>* specificTutorialsData) {
    if (executionType != TutorialExecutionType::HubSpecific) {
        return Contains(tutorialsData.CompletedTutorials, tutorial);
    }
    if (!specificTutorialsData) {
        return false;
    }
    const std::vector<T>* completed =
        specificTutorialsData->CompletedTutorials.Find(SavedDataManager::Instance().PlayerDataManager().CurrentArea());
    return completed && Contains(*completed, tutorial);
}

bool TutorialsSavedDataManager::IsCompletedHubTutorials(HubTutorials tutorial, TutorialExecutionType type) const {
    const auto& family = std::get<Family<HubTutorials>>(_families);
    return IsTutorialCompleted(tutorial, type, family.global, &family.specific);
}

bool TutorialsSavedDataManager::IsCompletedClawTutorials(ClawTutorials tutorial, TutorialExecutionType type) const {
    const auto& family = std::get<Family<ClawTutorials>>(_families);
    return IsTutorialCompleted(tutorial, type, family.global, &family.specific);
}

bool TutorialsSavedDataManager::IsCompletedMapTutorials(MapTutorials tutorial, TutorialExecutionType type) const {
    return IsTutorialCompleted<MapTutorials>(tutorial, type, std::get<Family<MapTutorials>>(_families).global, nullptr);
}

#define INSTANTIATE_FOR(T)                                                                                             \
    template void TutorialsSavedDataManager::CompleteTutorial(T);                                                      \
    template void TutorialsSavedDataManager::CompleteSpecificHubTutorial(T);                                           \
    template void TutorialsSavedDataManager::SetTutorialAsUnComplete(T);

INSTANTIATE_FOR(HubTutorials)
INSTANTIATE_FOR(ClawTutorials)
INSTANTIATE_FOR(MapTutorials)

} // namespace lumbrook
