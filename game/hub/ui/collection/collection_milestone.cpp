/*
 * Drives one card's look and its answer to presses. One of the two init methods sets the card's
 * kind and data, then `UpdateState` applies the look and is called again whenever progress may
 * have changed. While active, the card listens to its button: presses shade the name panel, and a
 * click raises `HintShown` for the context to judge, then plays animation and sound. The card
 * doesn't decide for itself whether a hint appears.
 */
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

#include <utility>

namespace lumbrook::hub {

using namespace engine;

CollectionMilestone::CollectionMilestone(Definition definition)
    : stars(std::move(definition.stars)), hintPoint(definition.hintPoint), button(definition.button),
      background(definition.background), backgroundMask(definition.backgroundMask),
      pombleOutline(definition.pombleOutline), namePanel(definition.namePanel), nameLabel(definition.nameLabel),
      unavailableMark(definition.unavailableMark), unavailableColor(definition.unavailableColor),
      pombleGraphic(definition.pombleGraphic), idleAnimation(std::move(definition.idleAnimation)),
      cardTapPombleAnimations(std::move(definition.cardTapPombleAnimations)), UNLOCKED_POMBLE_SCALE(0.95F) {}

// A party state is refused before any field changes. The sound pack is kept by address, so it must
// outlive the card.
void CollectionMilestone::InitAsPombleCard(PombleType pombleType, int rating, const std::string& name,
                                           State initialState, Sprite backgroundSprite,
                                           const CharacterSoundsPackData& charSoundsData,
                                           const UISoundsPackData& uiSoundsData) {
    if (IsPartyState(initialState)) {
        Log::Error("Wrong initialization method! Use 'InitAsPartyCard' method for this milestone!");
        return;
    }
    background.SetSprite(std::move(backgroundSprite));
    this->rating = rating;
    nameLabel.SetText(name);
    this->pombleType = pombleType;
    this->charSoundsData = &charSoundsData;
    pombleGraphic.SetSkin(CharacterSkinsConfig::GetSkinName(pombleType));
    pombleGraphic.SetSlotsToSetupPose();
    pombleOutline.GetNode().SetActive(true);
    Init(initialState, uiSoundsData);
}

// Hiding the halo hides the figure it carries. The character sounds stay null and the kind keeps
// its default, so code that runs for party cards must not use either.
void CollectionMilestone::InitAsPartyCard(State initialState, Sprite partyCardVisual,
                                          const UISoundsPackData& uiSoundsData) {
    if (!IsPartyState(initialState)) {
        Log::Error("Wrong initialization method! Use 'InitAsPombleCard' method for this milestone!");
        return;
    }
    background.SetSprite(std::move(partyCardVisual));
    pombleOutline.GetNode().SetActive(false);
    namePanel.GetNode().SetActive(false);
    Init(initialState, uiSoundsData);
}

void CollectionMilestone::Init(State initialState, const UISoundsPackData& uiSoundsData) {
    this->uiSoundsData = &uiSoundsData;
    currentState = initialState;
    // This is the resting height that a lit figure is raised from, so it must be read before the
    // card is first lit. Read afterwards, it would already include the offset, and the next
    // lighting would add it twice.
    initialPombleGraphicY = pombleOutline.GetRect().AnchoredPosition().y;
}

void CollectionMilestone::UpdateState(State state) {
    // `Init` has already stored the initial state, so comparing states alone would skip the first
    // call and the card would never get its look. The flag forces that first pass.
    if (hasUpdatedState && state == currentState) {
        return;
    }
    hasUpdatedState = true;
    currentState = state;
    const bool isUnlocked = state == State::PombleCardUnlocked || state == State::PartyCardUnlocked;
    unavailableMark.SetActive(!isUnlocked);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // With rating 2, stars 0 and 1 go on and the rest off. `cmp_less` compares the unsigned
        // index with the signed rating without converting it, so a negative rating would light
        // none.
        stars[i]->SetActive(state == State::PombleCardUnlocked && std::cmp_less(i, rating));
    }
    if (IsPartyState(state)) {
        // A party card has no figure to darken, so its background takes the tint instead.
        background.SetColor(isUnlocked ? colors::WHITE : unavailableColor);
    } else {
        ShowPomble(isUnlocked);
    }
}

void CollectionMilestone::OnActivate() {
    button.PressedDown.Subscribe(this, [this] { ShadeNamePanel(button.EngineButton().Colors().pressed); });
    button.PressedUp.Subscribe(this, [this] { ShadeNamePanel(button.EngineButton().Colors().normal); });
    button.Clicked.Subscribe(this, &CollectionMilestone::OnClicked);
}

// Mirrors `OnActivate`, so that a card activated again isn't subscribed twice.
void CollectionMilestone::OnDeactivate() {
    button.PressedDown.Unsubscribe(this);
    button.PressedUp.Unsubscribe(this);
    button.Clicked.Unsubscribe(this);
}

// Sets every property in both directions, so a card can go dark again. Lit, the halo shrinks to
// 0.95 and rises by 15: built at -10, it moves to 5.
void CollectionMilestone::ShowPomble(bool isUnlocked) const {
    pombleOutline.GetNode().SetLocalScale(isUnlocked ? UNLOCKED_POMBLE_SCALE : Vec3(1));
    pombleOutline.GetRect().SetAnchoredPosition(
        {pombleGraphic.GetNode().LocalPosition().x,
         initialPombleGraphicY + (isUnlocked ? GRAPHICS_POSITION_Y_OFFSET : 0)});
    backgroundMask.SetActive(isUnlocked);
    namePanel.GetNode().SetActive(isUnlocked);

    pombleGraphic.SetColor(isUnlocked ? colors::WHITE : unavailableColor);
    if (isUnlocked) {
        pombleGraphic.Tracks().Play(0, idleAnimation, true);
    } else {
        // The track is cleared before the pose is reset, so that the idle can't pose the figure
        // again. A dark figure then stands still.
        pombleGraphic.Tracks().Clear(0);
        pombleGraphic.SetToSetupPose();
        pombleGraphic.Tracks().QueueEmpty(0, 0);
    }
}

// The panel is an image apart from the button, so its fade is done by hand. It jumps to the
// opposite shade first, so each press or release runs the whole fade even if it cuts another
// short.
void CollectionMilestone::ShadeNamePanel(Color color) const {
    const ui::ButtonColors& shades = button.EngineButton().Colors();
    tween::Kill(namePanel);
    namePanel.SetColor(color == shades.pressed ? shades.normal : shades.pressed);
    tween::Tint(namePanel, color, shades.fadeDuration);
}

void CollectionMilestone::OnClicked() {
    // Raised in all four states, since a tap on a lit card also has to dismiss a hint left over
    // another one.
    HintShown.Raise(currentState, pombleType, hintPoint.Position());
    if (currentState == State::PombleCardUnlocked) {
        pombleGraphic.Tracks().Play(0, Random::Pick(cardTapPombleAnimations), false);
        // Queued on the same track, the idle takes over when the tap animation ends; without it
        // the figure would not return to its loop.
        pombleGraphic.Tracks().Queue(0, idleAnimation, true, 0);
        PlaySound(CharacterSounds::AdultHappy, *charSoundsData);
    }
    PlaySound(UISounds::Click, *uiSoundsData);
}

} // namespace lumbrook::hub
