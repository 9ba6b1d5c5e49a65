/*
 * Connects the popup's life cycle to the collection's context: data and refreshes are passed
 * straight on, activation starts the pop-in of the cards, and opening and closing switch the close
 * button. `Init` has to come before the first refresh, because the context has no progress data
 * until then.
 */
#pragma once

#include "game/foundation/ui/popups/popup_base.hpp"
#include "game/hub/ui/collection/collection_progression_context.hpp"

namespace lumbrook::hub {

/// The album of an area: a card for each kind and one for the party, under the merge bar.
class CollectionPopup final : public PopupBase {
public:
    CollectionPopup(Definition definition, CollectionProgressionContext& progressionContext)
        : PopupBase(std::move(definition)), progressionContext(progressionContext) {}

    void Init(const CharactersData& charactersData, const IMergeProgressData& progressData,
              const CharacterSoundsPackData& charSoundsData, const UISoundsPackData& uiSoundsData) const {
        progressionContext.Init(charactersData, progressData, charSoundsData, uiSoundsData);
    }
    void UpdateCollectionMilestones() const { progressionContext.UpdateCollectionMilestones(); }

    // Tied to activation and not to `Open`, so the cells restart from scale 0 whenever the popup
    // becomes active.
    void OnActivate() override {
        PopupBase::OnActivate();
        progressionContext.ScaleOutGridElements();
    }

    void Open() override {
        PopupBase::Open();
        ToggleCloseButton(true);
    }

    void Close() override {
        PopupBase::Close();
        ToggleCloseButton(false);
    }

private:
    // Held by reference, so the context must outlive the popup's use of it.
    CollectionProgressionContext& progressionContext;
};

} // namespace lumbrook::hub
