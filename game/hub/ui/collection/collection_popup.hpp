#pragma once

#include "game/foundation/ui/popups/popup_base.hpp"
#include "game/hub/ui/collection/collection_progression_context.hpp"

namespace lumbrook::hub {

/// The album of an area: a card for each kind and one for the party, under the merge bar.
class CollectionPopup final : public PopupBase {
public:
    CollectionPopup(Definition definition, CollectionProgressionContext& progressionContext)
        : PopupBase(std::move(definition)), _progressionContext(progressionContext) {}

    void Init(const CharactersData& charactersData, const IMergeProgressData& progressData) const {
        _progressionContext.Init(charactersData, progressData);
    }
    void UpdateCollectionMilestones() const { _progressionContext.UpdateCollectionMilestones(); }

    void OnActivate() override {
        PopupBase::OnActivate();
        _progressionContext.ScaleOutGridElements();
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
    CollectionProgressionContext& _progressionContext;
};

} // namespace lumbrook::hub
