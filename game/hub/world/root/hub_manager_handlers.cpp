/*
 * Answers the events of the hub, mostly by asking a manager to try something and acting on whether
 * it worked. A success refreshes what depends on it, such as price tags, the shop's state or the
 * machine and the house; a failure may open an offer instead. Merging and hatching both lead
 * through `UpdateMergeProgressUI`, from which a finished collection can start the party. Parties
 * and shop bags lock input when they start, and it comes back through the callbacks and events
 * that mark their end, so each lock needs its matching release.
 */
#include "game/hub/world/root/hub_manager_base.hpp"

#include "engine/core/random.hpp"
#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/temp_data_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/characters/pombles_manager.hpp"
#include "game/hub/toys/gift_box_base.hpp"
#include "game/hub/toys/sequences/sequence_manager.hpp"
#include "game/hub/ui/hint.hpp"
#include "game/hub/ui/tutorials/tutorials_manager.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/world/decorations/room_decorations_manager.hpp"
#include "game/hub/world/food/feeding_station.hpp"
#include "game/hub/world/house/capsule_controller.hpp"
#include "game/hub/world/house/capsule_spot.hpp"
#include "game/hub/world/house/house_controller.hpp"
#include "game/hub/world/stage/camera_move.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// A blob comes out just behind its capsule, which then fades away.
constexpr Vec3 HATCH_OFFSET{0, 0, 0.01F};

} // namespace

// Tries a merge first. If the two do not merge, the dragged one turns to the other instead: an
// adult sometimes tries to blow bubbles, and in the remaining cases it tries to talk.
void HubManagerBase::HandleInteractionBetweenPombles(CharControllerBase& dragged, CharControllerBase& overlapped,
                                                     const CharStageChangeCallback& onAdultSpawned) {
    const auto onComplete = [this](MergeResult result) { OnMergeComplete(result); };
    if (!_scene.pomblesManager.MergePombles(dragged, overlapped, onAdultSpawned, onComplete)) {
        if (Random::Range(0, 2) == 1 && dragged.IsAdult()) {
            dragged.IntentionsManager().TryBubbleBlow(&overlapped, true);
        } else {
            dragged.IntentionsManager().TryTalk(&overlapped, true);
        }
    }
    _scene.uiManager.ResetInactivityTimer();
}

void HubManagerBase::OnMergeComplete(MergeResult result) {
    // While a sequence plays, this keeps the machine and the house turned off; the sequence's own
    // completion turns them on again.
    const bool isCalm = !_scene.sequencesManager.IsAnySequencePlaying();
    _tutorialsManager->OnMergeCharacters(result);
    _scene.uiManager.UpdateShopState();
    UpdateMergeProgressUI();
    UpdateWorldObjectsState(isCalm, isCalm);
    _scene.decorationsManager.SpawnDecorations(true);
    _scene.toysManager.TrySetToyEnergyMultiplier();
    // Comes after the updates because a starting party turns off the machine and the house, which
    // `UpdateWorldObjectsState` above may just have turned on.
    if (result == MergeResult::ActivatedParty) {
        TryPlayPartySequence();
    }
}

void HubManagerBase::UpdateMergeProgressUI() {
    TryShowMergeProgressBar();
    _scene.uiManager.UpdateCollectionPopup();
}

// The bar depends on the hatch lessons. Nothing is shown during the recurrent lesson, or before
// the first lesson has begun. During the first lesson the bar is tried with `false`, and once that
// lesson is completed with `true`.
void HubManagerBase::TryShowMergeProgressBar() {
    const TutorialsManager& tutorials = *_tutorialsManager;
    const bool isLearningToHatch = tutorials.IsTutorialCurrentlyActive(HubTutorials::HatchTutorial);
    if (tutorials.IsTutorialCurrentlyActive(HubTutorials::RecurrentHatchTutorial) ||
        (!isLearningToHatch && !tutorials.IsTutorialCompleted(HubTutorials::HatchTutorial))) {
        return;
    }
    _scene.uiManager.TryShowMergeProgressBar(!isLearningToHatch);
    _scene.uiManager.TryShowUnlockedCharacterPopup([this] { DisableInput(); },
                                                   [this] {
                                                       // If the party starts, input must stay off, since
                                                       // `TryPlayPartySequence` has just disabled it;
                                                       // without a party it is given back here.
                                                       if (!TryPlayPartySequence()) {
                                                           EnableInput();
                                                       }
                                                   });
}

// A touch has three outcomes: a running timer brings the offer to skip it, a capsule that stays
// shut plays an effect, and one that opens releases its blob.
void HubManagerBase::TryHatchCapsule(CapsuleController& capsule) {
    if (capsule.Timer().IsActive()) {
        OfferTimeSkip(capsule);
        return;
    }
    const int stageBefore = capsule.Stage();
    if (!House().TryOpenCapsule(capsule)) {
        _tutorialsManager->OnCapsuleClick();
        // `TryOpenCapsule` may advance the stage without opening the capsule. From stage 1 to 2
        // the star explosion plays; if the stage stays at 1, the plain touch effect does.
        const EffectType effect = capsule.Stage() == stageBefore ? EffectType::Touch : EffectType::StarExplosion01;
        _scene.fxManager.PlayEffect(effect, capsule.GetCenterPosition());
        return;
    }
    // Reads the type and position after the opening, so the capsule object must still exist when
    // `TryOpenCapsule` has succeeded.
    _scene.pomblesManager.SpawnNewBlob(capsule.Type(), capsule.GetNode().Position() + HATCH_OFFSET);
    _scene.uiManager.ResetInactivityTimer();
    _tutorialsManager->OnCapsuleOpen();
    UpdateMergeProgressUI();
    UpdateWorldObjectsState(true, true);
    _scene.toysManager.TrySetToyEnergyMultiplier();
}

void HubManagerBase::PopupClosedByUser(UIElement popup) {
    // Whoever closes the energy offer is shown a toy as the other way to get energy.
    if (popup == UIElement::EnergyAdPopup) {
        TryShowToyUseHint();
    }
}

void HubManagerBase::OfferTimeSkip(CapsuleController& capsule) {
    if (!ActiveHatchTimeData().CanShowSkipTimerAd()) {
        return;
    }
    int seconds = 0;
    _scene.uiManager.PopupsManager().TryGetAdPopupReward(UIElement::SkipTimePopup, seconds);
    // The popup compares the timer as it stands with the timer as it would be after the offered
    // seconds.
    const TimerProgress now = capsule.Timer().GetTimerProgress();
    const TimerProgress after = capsule.Timer().GetTimerProgress(seconds);
    _scene.uiManager.TryOpenSkipTimePopup(capsule.Type(), now.text, now.fill, after.text, after.fill);
    // The reward event brings only the seconds, so the spot and its timer are remembered here for
    // `OnCapsuleTimeSkipped`.
    _lastSkippedCapsuleData = {capsule.SpotId(), capsule.Timer()};
}

void HubManagerBase::OnCapsuleTimeSkipped(int seconds) {
    // The timer may have gone since the popup opened; the reference then gives null and nothing is
    // changed or saved.
    if (Timer* timer = _lastSkippedCapsuleData.timer.Get()) {
        timer->AddSkippedSeconds(seconds);
        // Saves the timer's own figure, read back after the addition, and not the bare `seconds`
        // of this skip.
        CharsData().SetCapsuleSpotTimerSkippedTime(_lastSkippedCapsuleData.spotId, timer->SkippedSeconds());
    }
}

void HubManagerBase::TryOpenGiftbox(GiftBoxBase& giftBox) {
    if (_scene.toysManager.TryOpenGiftBox(giftBox)) {
        UpdateHubObjectsPriceTag();
        _scene.uiManager.TryShowUnlockedToyPopup([this] { DisableInput(); }, [this] { EnableInput(); });
    } else if (!giftBox.IsOpened()) {
        _scene.uiManager.OpenMaterialAdPopup();
    }
}

void HubManagerBase::TryUnlockCapsuleSpot(int spotId) {
    const auto [isUnlocked, state] = House().TryUnlockCapsuleSpot(spotId);
    if (isUnlocked) {
        UpdateHubObjectsPriceTag();
        _scene.uiManager.ResetInactivityTimer();
    } else if (state == CapsuleSpotState::Locked) {
        _scene.uiManager.OpenMaterialAdPopup();
    }
}

void HubManagerBase::TryOpenInventory() {
    if (_scene.uiManager.TryOpenInventoryPopup()) {
        _scene.uiManager.ResetInactivityTimer();
    }
}

void HubManagerBase::TryOpenShop() {
    if (_scene.uiManager.TryOpenShopPopup()) {
        _scene.uiManager.ResetInactivityTimer();
        // Recorded only when the popup has opened, so a refused touch leaves the earlier value in
        // place.
        TempDataManager::Instance().CapsuleShopOpenType = CapsuleShopOpenType::Toy;
    }
}

void HubManagerBase::TryShowFeedingStationHint(SortedItem item) {
    if (item != SortedItem::Food) {
        return;
    }
    _scene.uiManager.PopupsManager().CloseAllPopups();
    // The hint and its sound are handed to the camera move as a callback instead of being run at
    // once, so that they do not play while the station is out of view.
    _scene.gameCamera.MoveCameraToX(_scene.hubObjectsManager.GetFeedingStationPosition().x, [this] {
        _scene.hubObjectsManager.FeedingStation().ShowStationHint();
        PlaySound(UISounds::HintShow);
    });
}

// Only shows the bar and does not hide it. The same test answers the bar's own question in
// `WireInterface`.
void HubManagerBase::TryShowMaterialsBarPermanently() {
    if (IsAnythingAffordable()) {
        _scene.uiManager.BarsManager().ShowBarPermanently(BarTypes::Materials);
    }
}

bool HubManagerBase::IsAnythingAffordable() const {
    return _scene.toysManager.IsAnyGiftPurchasable() || House().IsAnyCapsuleSpotPurchasable();
}

void HubManagerBase::UpdateHubObjectsPriceTag() {
    House().UpdateCapsuleSlotsPriceTags();
    _scene.toysManager.UpdateGiftBoxPriceTags();
    // Once the flag is set it is not worked out here again, so later spending does not clear it.
    // With locked toys costing 30 and locked spots 20, 50 materials set it and 49 do not.
    if (HubDataManagerBase& saved = lumbrook::HubData(); !saved.HasEnoughMaterials()) {
        const int totalCost = _scene.toysManager.GetLockedToysTotalCost() + House().GetLockedSpotsTotalCost();
        saved.SetHasEnoughMaterials(PlayerData().Materials() >= totalCost);
    }
}

// The shop is asked anew at each call, so this also refreshes whether the machine knows of a
// capsule that can be bought.
void HubManagerBase::UpdateWorldObjectsState(bool isVendingMachineInteractable, bool isHouseInteractable) {
    _scene.hubObjectsManager.UpdateVendingMachineState(isVendingMachineInteractable,
                                                       _scene.uiManager.IsAnyCapsulePurchasableInShop());
    House().ToggleInteractableCollider(isHouseInteractable);
}

// An active button ends a running energy lesson and loads the claw game. An inactive one takes the
// first answer that applies: the lesson, the energy popup, then the hint at a toy. During a
// sequence the press is ignored.
void HubManagerBase::ProcessClawButtonClickActions(bool isActive) {
    if (_scene.sequencesManager.IsAnySequencePlaying()) {
        return;
    }
    constexpr HubTutorials LESSON = HubTutorials::ToyEnergyTutorial;
    TutorialsManager& tutorials = *_tutorialsManager;
    if (isActive) {
        if (tutorials.IsTutorialCurrentlyActive(LESSON)) {
            tutorials.ForceCompleteTutorial(LESSON);
        }
        _sceneLoader->LoadScene(Scene::ClawMinigame, false);
    } else if (tutorials.CheckAndTryExecuteTutorial(LESSON) || tutorials.IsTutorialCurrentlyActive(LESSON)) {
        tutorials.IgnoreDelayAndStartTutorial(LESSON);
    } else if (!_scene.uiManager.TryOpenEnergyPopup()) {
        TryShowToyUseHint();
    }
}

void HubManagerBase::TryShowToyUseHint() {
    // The camera is locked during a celebration. Asking that first also keeps `PrepareToyForHint`
    // from seating a character for a hint that will not be shown.
    ToyBase* toy = _scene.gameCamera.IsLocked() ? nullptr : PrepareToyForHint();
    if (!toy) {
        return;
    }
    // A hint already on show is left as it is, but the camera still moves to the toy.
    if (!_scene.hint.IsShown()) {
        _scene.hint.Show(*toy, HintAnimations::Mash);
        _scene.hint.SetSortingOrder(FADE_SORTING_ORDER);
    }
    _scene.gameCamera.MoveCameraToX(toy->GetNode().Position().x);
}

// Returns null if there is no toy to offer, and callers must expect that. A toy that is taken, or
// one that nobody is there to use, is returned as it is.
ToyBase* HubManagerBase::PrepareToyForHint() {
    auto* toy = OccupiableObjectsMediator()->TryGetOccupiableToyOfType<ToyBase>();
    const PombleList& pombles = _scene.pomblesManager.Pombles();
    // The test for an empty list also guards `front` below, which would otherwise be read from a
    // list with no characters.
    if (!toy || toy->IsOccupied() || pombles.empty()) {
        return toy;
    }
    const auto standing = std::ranges::find_if_not(pombles, &CharControllerBase::IsPlacedInOccupiableObject);
    // Everybody is already placed, so the hint goes to the toy of the first character, or to none
    // if that character is not on a toy.
    if (standing == pombles.end()) {
        return OccupiableObjectsMediator()->TryGetOccupiableToyByChar(*pombles.front());
    }
    OccupiableObjectsMediator()->BeginOccupiableObjectInteraction(**standing, *toy);
    return toy;
}

void HubManagerBase::UpdateBatteryStatus(float energy) {
    _scene.uiManager.UpdateBattery(energy);
    Hint& hint = _scene.hint;
    // The hint has done its work once there is regular energy, but the energy lesson keeps its own
    // hint until it ends.
    if (hint.IsShown() && hint.IsTargetOfType<ToyBase>() && lumbrook::HubData().HasRegularEnergy() &&
        !_tutorialsManager->IsTutorialCurrentlyActive(HubTutorials::ToyEnergyTutorial)) {
        hint.Hide();
    }
}

// Returns whether the party has started, which tells the caller that input is now off and must not
// be turned on again.
bool HubManagerBase::TryPlayPartySequence() {
    if (!_mergeProgressData->IsProgressionCompleted()) {
        return false;
    }
    // This callback restores the shop, the machine and the house but not the input, which
    // `EndPomblesCelebrationInArea` enables when its event asks for it.
    _scene.sequencesManager.PlayPartySequence([this] {
        _scene.uiManager.UpdateShopState();
        UpdateWorldObjectsState(true, true);
        _tutorialsManager->OnPartySequenceComplete();
    });
    _scene.uiManager.ButtonsManager().SetShopButtonInteractable(false);
    _scene.uiManager.ResetInactivityTimer();
    UpdateWorldObjectsState(false, false);
    DisableInput();
    return true;
}

void HubManagerBase::StartPomblesCelebrationInArea(CelebrationArea& area, bool isUIHidden) {
    House().CelebrationStarted();
    if (isUIHidden) {
        _scene.uiManager.HideUI();
    }
    _scene.gameCamera.MoveCameraToX(CameraStartingPosition());
    // Locked after the move has been requested, so that the toy hint, which checks the lock,
    // cannot draw the camera away from the party.
    _scene.gameCamera.SetLocked(true);
    _scene.toysManager.ToggleEnergyTrails(false);
    _scene.pomblesManager.StartCelebrationInArea(area);
}

void HubManagerBase::EndPomblesCelebrationInArea(CelebrationArea& area, bool isUIShown, bool isInputEnabled) {
    House().CelebrationEnded();
    // Even when the event asks for the interface, it stays hidden until the hatch lesson has been
    // completed.
    if (isUIShown && _tutorialsManager->IsTutorialCompleted(HubTutorials::HatchTutorial)) {
        _scene.uiManager.ShowUI();
    }
    if (isInputEnabled) {
        EnableInput();
    }
    _scene.gameCamera.SetLocked(false);
    _scene.toysManager.ToggleEnergyTrails(true);
    _scene.pomblesManager.StopCelebrationInArea(area);
}

// Locks nothing itself, unlike the shop bag below: input goes off through the
// `ClawRewardSpawnStarting` event when rewards are about to appear.
void HubManagerBase::TryPlayClawGiftSequence(RewardContainerType type) {
    _tutorialsManager->OnBeforeSequence();
    _scene.sequencesManager.TryPlaceClawGift(type, [this](bool) { OnClawGiftsSequenceComplete(); });
}

void HubManagerBase::TryPlayShopBagSequence() {
    _tutorialsManager->OnBeforeSequence();
    // The locks below follow only an accepted bag, so a refusal leaves input and buttons as they
    // were.
    if (!_scene.sequencesManager.TryPlaceShopBag([this](bool) { OnClawGiftsSequenceComplete(); })) {
        return;
    }
    DisableInput();
    _scene.uiManager.DisableClawButton();
    _scene.uiManager.ButtonsManager().SetShopButtonInteractable(false);
    _scene.uiManager.ResetInactivityTimer();
    // Only the machine is turned off; the house keeps its collider for the length of the sequence.
    UpdateWorldObjectsState(false, true);
    _tutorialsManager->OnShopClosed();
}

// Both kinds of container end here, with locks released and the displays that depend on new
// rewards refreshed.
void HubManagerBase::OnClawGiftsSequenceComplete() {
    UIManager& ui = _scene.uiManager;
    ui.UpdateShopState();
    ui.UnlockClawButton();
    UpdateMergeProgressUI();
    TryShowMaterialsBarPermanently();
    UpdateWorldObjectsState(true, true);
    UpdateHubObjectsPriceTag();
    EnableInput();
    House().StartCapsuleTimers();
    _scene.hubObjectsManager.FeedingStation().UpdateFoodItems();
    _scene.toysManager.TrySetToyEnergyMultiplier();

    // One container at a time; the tutorials resume only when both are empty.
    if (!RewardsData().IsClawRewardsBoxEmpty()) {
        TryPlayClawGiftSequence(RewardContainerType::ClawGift);
    } else if (!RewardsData().IsShopBagEmpty()) {
        TryPlayShopBagSequence();
    } else {
        _tutorialsManager->OnGiftSequenceComplete();
    }
}

} // namespace lumbrook::hub
