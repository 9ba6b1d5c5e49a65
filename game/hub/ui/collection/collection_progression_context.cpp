/*
 * Translates merge progress into card states and routes taps on cards to a hint. `Init` stores the
 * progress source and deals the chain's kinds out to the cells in order; each refresh then
 * recomputes every state from that source, so no progress is cached here. While active, it listens
 * to the cards and either shows the recipe bubble or animates the progress bar.
 */
#include "game/hub/ui/collection/collection_progression_context.hpp"

#include "game/foundation/shared/characters_data.hpp"
#include "game/foundation/shared/merge_progress_data_manager.hpp"
#include "game/foundation/ui/merge_bar/merge_progress_bar.hpp"
#include "game/hub/ui/collection/collection_hint.hpp"

namespace lumbrook::hub {

using namespace engine;

CollectionProgressionContext::CollectionProgressionContext(Definition definition)
    : CollectionContextBase(std::move(definition.elements)),
      milestoneBackgrounds(std::move(definition.milestoneBackgrounds)),
      partyCardVisual(std::move(definition.partyCardVisual)), progressBar(definition.progressBar),
      hint(definition.hint) {}

void CollectionProgressionContext::Init(const CharactersData& charactersData, const IMergeProgressData& progressData,
                                        const CharacterSoundsPackData& charSoundsData,
                                        const UISoundsPackData& uiSoundsData) {
    // Must be set before the loop, because `StateOf` reads through it.
    mergeProgressData = &progressData;
    progressBar.Init(progressData);
    const std::vector<PombleType>& chain = progressData.TypesForProgression();
    for (std::size_t i = 0; i < Elements().size(); ++i) {
        // With six cells and a chain of five, cells 0 to 4 become kinds and cell 5 the party. If
        // the chain is longer than the grid, the surplus kinds get no card. `StateOf` splits cells
        // by the same test, so each init method receives a state it accepts.
        if (i < chain.size()) {
            // `at` throws for a kind missing from the map, and below for a rating outside the list
            // of backgrounds.
            const CharacterData& character = charactersData.CharactersMap().at(chain[i]);
            Elements()[i]->InitAsPombleCard(chain[i], character.Rating(), character.Name(), StateOf(i),
                                            milestoneBackgrounds.at(character.Rating() - 1), charSoundsData,
                                            uiSoundsData);
        } else {
            Elements()[i]->InitAsPartyCard(StateOf(i), partyCardVisual, uiSoundsData);
        }
    }
    // The popup can be opened before the hub first asks for a refresh.
    UpdateCollectionMilestones();
}

void CollectionProgressionContext::UpdateCollectionMilestones() const {
    progressBar.TryUpdateMilestones(false);
    for (std::size_t i = 0; i < Elements().size(); ++i) {
        Elements()[i]->UpdateState(StateOf(i));
    }
}

// Needs `Init` to have run, as the progress pointer is null before it.
CollectionMilestone::State CollectionProgressionContext::StateOf(std::size_t cell) const {
    using enum CollectionMilestone::State;
    const std::vector<PombleType>& chain = mergeProgressData->TypesForProgression();
    if (cell < chain.size()) {
        return mergeProgressData->IsTypeUnlocked(chain[cell], CharProgressState::Adult) ? PombleCardUnlocked
                                                                                        : PombleCardUnavailable;
    }
    return mergeProgressData->IsProgressionCompleted() ? PartyCardUnlocked : PartyCardUnavailable;
}

void CollectionProgressionContext::OnActivate() {
    for (CollectionMilestone* card : Elements()) {
        card->HintShown.Subscribe(this, &CollectionProgressionContext::ShowHintOverMilestone);
    }
}

void CollectionProgressionContext::OnDeactivate() {
    for (CollectionMilestone* card : Elements()) {
        card->HintShown.Unsubscribe(this);
    }
    // Switched off at once instead of through `Hide`, which would start a tween, so the bubble
    // isn't left active for the next opening.
    hint.GetNode().SetActive(false);
}

// Picks the next step towards a dark card. If its blob is known, the bubble shows which blobs to
// merge; if not, the bar points out the kind instead. Lit cards and party cards just dismiss the
// bubble, so the default kind that a party card sends is never looked up.
void CollectionProgressionContext::ShowHintOverMilestone(CollectionMilestone::State state, PombleType kind,
                                                         Vec3 position) const {
    if (state != CollectionMilestone::State::PombleCardUnavailable) {
        hint.Hide(0);
    } else if (mergeProgressData->IsTypeUnlocked(kind, CharProgressState::Blob)) {
        hint.Show(position, kind);
    } else {
        hint.Hide(0);
        progressBar.PlayMilestoneHintAnimation(kind);
    }
}

} // namespace lumbrook::hub
