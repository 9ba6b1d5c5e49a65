#pragma once

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "engine/render/sprite.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/foundation/ui/buttons/base_ui_button.hpp"
#include "game/hub/ui/collection/collection_element_base.hpp"

#include <optional>
#include <vector>

namespace engine {
class SkeletonRenderer;
}

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace lumbrook {
struct CharacterData;
} // namespace lumbrook

namespace lumbrook::hub {

/// The press of a card. The cards pop in from nothing, which must not become its rest scale.
class CollectionMilestoneButton final : public BaseUIButton {
public:
    void OnCreate() override {
        BaseUIButton::OnCreate();
        SetRestScale(engine::Vec3(1));
    }
};

/// One card of the collection: a kind, dark until it has had an adult, or the party at the end of the chain.
class CollectionMilestone final : public CollectionElementBase {
public:
    enum class State { PombleCardUnavailable, PombleCardUnlocked, PartyCardUnavailable, PartyCardUnlocked };

    struct Definition {
        std::vector<engine::Node*> stars;
        engine::Node& hintPoint;
        CollectionMilestoneButton& button;
        engine::ui::Image& background;
        /// The shine of a lit card.
        engine::Node& backgroundMask;
        /// The halo, which carries the figure.
        engine::ui::Image& pombleOutline;
        engine::ui::Image& namePanel;
        engine::ui::Text& nameLabel;
        engine::Node& unavailableMark;
        engine::Color unavailableColor;
        engine::SkeletonRenderer& pombleGraphic;
    };

    using HintShownCallback = engine::Event<State, PombleType, engine::Vec3>;

    /// At a tap, with where a hint would go.
    HintShownCallback HintShown;

    explicit CollectionMilestone(Definition definition);

    /// The look follows with the first `UpdateState`. A state of the other kind of card is refused.
    void InitAsPombleCard(const CharacterData& character, State initialState, engine::Sprite background);
    void InitAsPartyCard(State initialState, engine::Sprite partyCardVisual);

    /// None on the party card.
    std::optional<PombleType> Kind() const { return _pombleType; }
    State CurrentState() const { return _currentState; }
    void UpdateState(State state);

private:
    static bool IsPartyState(State state) {
        return state == State::PartyCardUnavailable || state == State::PartyCardUnlocked;
    }

    void ShowPomble(bool isUnlocked) const;
    void ShadeNamePanel(engine::Color color) const;
    void OnClicked();

    Definition _parts;
    std::optional<PombleType> _pombleType;
    State _currentState = State::PartyCardUnavailable;
    bool _hasUpdatedState = false;
    std::size_t _rating = 0;
    float _initialPombleGraphicY;
};

} // namespace lumbrook::hub
