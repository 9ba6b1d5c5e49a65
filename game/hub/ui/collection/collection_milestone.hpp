#pragma once

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "engine/render/sprite.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/foundation/ui/buttons/base_ui_button.hpp"
#include "game/hub/ui/collection/collection_element_base.hpp"

#include <string>
#include <vector>

namespace engine {
class SkeletonRenderer;
}

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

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
        std::string idleAnimation;
        std::vector<std::string> cardTapPombleAnimations;
    };

    using HintShownCallback = engine::Event<State, PombleType, engine::Vec3>;

    /// A lit figure makes room for its name.
    static constexpr float GRAPHICS_POSITION_Y_OFFSET = 15;

    explicit CollectionMilestone(Definition definition);

    /// The look follows with the first `UpdateState`. A state of the other kind of card is refused.
    void InitAsPombleCard(PombleType pombleType, int rating, const std::string& name, State initialState,
                          engine::Sprite backgroundSprite, const CharacterSoundsPackData& charSoundsData,
                          const UISoundsPackData& uiSoundsData);
    void InitAsPartyCard(State initialState, engine::Sprite partyCardVisual, const UISoundsPackData& uiSoundsData);
    void UpdateState(State state);

    State CurrentState() const { return currentState; }

    void OnActivate() override;
    void OnDeactivate() override;

    /// At a tap, with where a hint would go.
    HintShownCallback HintShown;

private:
    static bool IsPartyState(State state) {
        return state == State::PartyCardUnavailable || state == State::PartyCardUnlocked;
    }

    void Init(State initialState, const UISoundsPackData& uiSoundsData);
    void ShowPomble(bool isUnlocked) const;
    void ShadeNamePanel(engine::Color color) const;
    void OnClicked();

    std::vector<engine::Node*> stars;
    engine::Node& hintPoint;
    CollectionMilestoneButton& button;
    engine::ui::Image& background;
    engine::Node& backgroundMask;
    engine::ui::Image& pombleOutline;
    engine::ui::Image& namePanel;
    engine::ui::Text& nameLabel;
    engine::Node& unavailableMark;
    engine::Color unavailableColor;
    engine::SkeletonRenderer& pombleGraphic;
    std::string idleAnimation;
    std::vector<std::string> cardTapPombleAnimations;
    engine::Vec3 UNLOCKED_POMBLE_SCALE;
    State currentState = State::PombleCardUnavailable;
    PombleType pombleType{};
    int rating = 0;
    bool hasUpdatedState = false;
    const UISoundsPackData* uiSoundsData = nullptr;
    const CharacterSoundsPackData* charSoundsData = nullptr;
    float initialPombleGraphicY = 0;
};

} // namespace lumbrook::hub
