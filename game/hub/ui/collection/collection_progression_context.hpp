#pragma once

#include "game/hub/ui/collection/collection_context_base.hpp"
#include "game/hub/ui/collection/collection_milestone.hpp"

namespace lumbrook {
class CharactersData;
class IMergeProgressData;
class MergeProgressBar;
} // namespace lumbrook

namespace lumbrook::hub {

class CollectionHint;

/// Keeps the collection's cards and its bar in step with the area's merge progress, and answers taps on dark cards.
class CollectionProgressionContext final : public CollectionContextBase<CollectionMilestone> {
public:
    struct Definition {
        /// One for each kind of the chain; any more are party cards.
        std::vector<CollectionMilestone*> elements;
        /// By rating, from 1.
        std::vector<engine::Sprite> milestoneBackgrounds;
        engine::Sprite partyCardVisual;
        MergeProgressBar& progressBar;
        CollectionHint& hint;
    };

    explicit CollectionProgressionContext(Definition definition);

    void Init(const CharactersData& charactersData, const IMergeProgressData& progressData,
              const CharacterSoundsPackData& charSoundsData, const UISoundsPackData& uiSoundsData);
    void UpdateCollectionMilestones() const;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    /// Lit once the kind of the cell has had an adult, or, on a party card, once the whole chain has.
    CollectionMilestone::State StateOf(std::size_t cell) const;
    void ShowHintOverMilestone(CollectionMilestone::State state, PombleType kind, engine::Vec3 position) const;

    std::vector<engine::Sprite> milestoneBackgrounds;
    engine::Sprite partyCardVisual;
    MergeProgressBar& progressBar;
    CollectionHint& hint;
    const IMergeProgressData* mergeProgressData = nullptr;
};

} // namespace lumbrook::hub
