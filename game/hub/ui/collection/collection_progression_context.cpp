#include "game/hub/ui/collection/collection_progression_context.hpp"

#include "game/foundation/shared/characters_data.hpp"
#include "game/foundation/shared/merge_progress_data_manager.hpp"
#include "game/foundation/ui/merge_bar/merge_progress_bar.hpp"
#include "game/hub/ui/collection/collection_hint.hpp"

namespace lumbrook::hub {

using namespace engine;

CollectionProgressionContext::CollectionProgressionContext(const Definition& definition)
    : CollectionContextBase(definition.elements), _parts(definition) {
    for (CollectionMilestone* card : Elements()) {
        card->HintShown.Subscribe(this, &CollectionProgressionContext::ShowHintOverMilestone);
    }
}

void CollectionProgressionContext::Init(const CharactersData& charactersData, const IMergeProgressData& progressData) {
    _mergeProgressData = &progressData;
    _parts.progressBar.Init(progressData);
    const std::vector<PombleType>& chain = progressData.TypesForProgression();
    for (std::size_t i = 0; i < Elements().size(); ++i) {
        if (i < chain.size()) {
            const CharacterData& character = charactersData.CharactersMap().at(chain[i]);
            Elements()[i]->InitAsPombleCard(character, StateOf(chain[i]),
                                            _parts.milestoneBackgrounds.at(character.Rating() - 1));
        } else {
            Elements()[i]->InitAsPartyCard(StateOf(std::nullopt), _parts.partyCardVisual);
        }
    }
    // The popup can be opened before the hub first asks for a refresh.
    UpdateCollectionMilestones();
}

void CollectionProgressionContext::UpdateCollectionMilestones() const {
    _parts.progressBar.TryUpdateMilestones(false);
    for (CollectionMilestone* card : Elements()) {
        card->UpdateState(StateOf(card->Kind()));
    }
}

CollectionMilestone::State CollectionProgressionContext::StateOf(std::optional<PombleType> kind) const {
    using enum CollectionMilestone::State;
    if (kind) {
        return _mergeProgressData->IsTypeUnlocked(*kind, CharProgressState::Adult) ? PombleCardUnlocked
                                                                                   : PombleCardUnavailable;
    }
    return _mergeProgressData->IsProgressionCompleted() ? PartyCardUnlocked : PartyCardUnavailable;
}

void CollectionProgressionContext::OnDeactivate() {
    _parts.hint.GetNode().SetActive(false);
}

void CollectionProgressionContext::ShowHintOverMilestone(CollectionMilestone::State state, PombleType kind,
                                                         Vec3 position) const {
    const bool isDark = state == CollectionMilestone::State::PombleCardUnavailable;
    if (isDark && _mergeProgressData->IsTypeUnlocked(kind, CharProgressState::Blob)) {
        _parts.hint.Show(position, kind);
        return;
    }
    _parts.hint.Hide(0);
    if (isDark) {
        _parts.progressBar.PlayMilestoneHintAnimation(kind);
    }
}

} // namespace lumbrook::hub
