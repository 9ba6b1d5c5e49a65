#include "game/hub/ui/collection/collection_milestone.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/shared/character_skins_config.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/foundation/ui/buttons/base_ui_button.hpp"

#include <array>

namespace lumbrook::hub {

using namespace engine;

namespace {

/// A lit figure makes room for its name.
constexpr float GRAPHICS_POSITION_Y_OFFSET = 15;
constexpr float UNLOCKED_POMBLE_SCALE = 0.95F;
constexpr Seconds SHADE_TIME = 0.1F;
constexpr std::string_view IDLE_ANIMATION = "Idle";
constexpr std::array<std::string_view, 4> CARD_TAP_ANIMATIONS{"Dance2", "Dance1", "Dance3", "Dance5"};

} // namespace

CollectionMilestone::CollectionMilestone(Definition definition)
    : _parts(std::move(definition)), _initialPombleGraphicY(_parts.pombleOutline.GetRect().AnchoredPosition().y) {
    const ui::ButtonColors shades = _parts.button.EngineButton().Colors();
    _parts.button.PressedDown.Subscribe(this, [this, shades] { ShadeNamePanel(shades.pressed); });
    _parts.button.PressedUp.Subscribe(this, [this, shades] { ShadeNamePanel(shades.normal); });
    _parts.button.Clicked.Subscribe(this, &CollectionMilestone::OnClicked);
}

void CollectionMilestone::InitAsPombleCard(const CharacterData& character, State initialState, Sprite background) {
    if (IsPartyState(initialState)) {
        Log::Error("Wrong initialization method! Use 'InitAsPartyCard' method for this milestone!");
        return;
    }
    _pombleType = character.type;
    _rating = static_cast<std::size_t>(character.Rating());
    _parts.background.SetSprite(std::move(background));
    _parts.nameLabel.SetText(character.name);
    _parts.pombleGraphic.SetSkin(CharacterSkinsConfig::GetSkinName(character.type));
    _currentState = initialState;
}

void CollectionMilestone::InitAsPartyCard(State initialState, Sprite partyCardVisual) {
    if (!IsPartyState(initialState)) {
        Log::Error("Wrong initialization method! Use 'InitAsPombleCard' method for this milestone!");
        return;
    }
    _parts.background.SetSprite(std::move(partyCardVisual));
    _parts.backgroundMask.SetActive(false);
    _parts.pombleOutline.GetNode().SetActive(false);
    _parts.namePanel.GetNode().SetActive(false);
    _currentState = initialState;
}

void CollectionMilestone::UpdateState(State state) {
    if (std::exchange(_hasUpdatedState, true) && state == _currentState) {
        return;
    }
    _currentState = state;
    const bool isUnlocked = state == State::PombleCardUnlocked || state == State::PartyCardUnlocked;
    _parts.unavailableMark.SetActive(!isUnlocked);
    for (std::size_t i = 0; i < _parts.stars.size(); ++i) {
        _parts.stars[i]->SetActive(state == State::PombleCardUnlocked && i < _rating);
    }
    if (IsPartyState(state)) {
        _parts.background.SetColor(isUnlocked ? colors::WHITE : _parts.unavailableColor);
    } else {
        ShowPomble(isUnlocked);
    }
}

void CollectionMilestone::ShowPomble(bool isUnlocked) const {
    _parts.pombleOutline.GetNode().SetLocalScale(isUnlocked ? UNLOCKED_POMBLE_SCALE : 1);
    _parts.pombleOutline.GetRect().SetAnchoredY(_initialPombleGraphicY + (isUnlocked ? GRAPHICS_POSITION_Y_OFFSET : 0));
    _parts.backgroundMask.SetActive(isUnlocked);
    _parts.namePanel.GetNode().SetActive(isUnlocked);

    SkeletonRenderer& figure = _parts.pombleGraphic;
    figure.SetColor(isUnlocked ? colors::WHITE : _parts.unavailableColor);
    if (isUnlocked) {
        figure.Tracks().Play(0, IDLE_ANIMATION, true);
    } else {
        figure.Tracks().Clear(0);
        figure.SetToSetupPose();
        figure.Tracks().QueueEmpty(0, 0);
    }
}

void CollectionMilestone::ShadeNamePanel(Color color) const {
    tween::Kill(_parts.namePanel);
    tween::Tint(_parts.namePanel, color, SHADE_TIME);
}

void CollectionMilestone::OnClicked() {
    HintShown.Raise(CurrentState(), _pombleType.value_or(PombleType{}), _parts.hintPoint.Position());
    if (CurrentState() == State::PombleCardUnlocked) {
        _parts.pombleGraphic.Tracks().Play(0, Random::Pick(CARD_TAP_ANIMATIONS), false);
        _parts.pombleGraphic.Tracks().Queue(0, IDLE_ANIMATION, true, 0);
        PlaySound(CharacterSounds::AdultHappy);
    }
    PlaySound(UISounds::Click);
}

} // namespace lumbrook::hub
