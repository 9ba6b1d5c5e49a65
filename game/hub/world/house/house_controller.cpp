/*
 * Runs the life of an area's capsules: it restores them from the saved data, seats new ones, and
 * opens and clears them, while the number of open spots decides how far the house is built. Init
 * has to come first, then InitializeCapsuleSpots, since seating a capsule reads the data that Init
 * stores. From then on a spot that turns empty drives the rest: its event updates the house's
 * stage and moves waiting capsules out of the inventory. New and restored capsules alike end up in
 * TrySetCapsule, which ties the spot, its saved timer and the capsule's controller together.
 */
#include "game/hub/world/house/house_controller.hpp"

#include "engine/tween/tweens.hpp"
#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/foundation/shared/product_checker.hpp"
#include "game/foundation/shared/temp_data_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/hub/ui/bars/i_hub_bars_manager.hpp"
#include "game/hub/ui/popups/skip_time_popup.hpp"
#include "game/hub/ui/tutorials/tutorials_manager.hpp"
#include "game/hub/world/house/capsule_controller.hpp"
#include "game/hub/world/house/capsule_spot.hpp"
#include "game/hub/world/stage/stage.hpp"

#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Vec3 CONFETTI_OFFSET{0, 0, -0.5F};
constexpr float INVENTORY_PULSE_SCALE = 1.1F;
constexpr Seconds INVENTORY_PULSE_TIME = 0.15F;
/// As far as the layout stands a capsule before its spot.
constexpr float CAPSULE_VIEW_OFFSET = 0.02F;

} // namespace

// The lists are copied, but the spots, capsules and nodes that they point to are not, and have to
// outlive the house.
HouseController::HouseController(const Definition& definition)
    : InteractableWorldObject(definition.object), clawManager(definition.clawManager),
      buildingBaseIndex(definition.buildingBaseIndex), buildingBaseUpgradedIndex(definition.buildingBaseUpgradedIndex),
      buildingBaseScale(definition.buildingBaseScale), startingCapsuleSpots(definition.startingCapsuleSpots),
      clawSortingOrder(definition.clawSortingOrder), _stages(definition.stages), _capsuleSpots(definition.capsuleSpots),
      _capsules(definition.capsules), _spotsData(definition.spotsData), _inventoryVisual(definition.inventoryVisual),
      _inventoryTarget(definition.inventoryTarget) {}

void HouseController::Init(const CharactersData& charactersData, HubAreaEffectManager& fxManager,
                           IHubBarsManager& barsManager, const HubSoundsPackData& soundPack,
                           TutorialsManager* tutorialsManager, const HatchTimesData& hatchTimesData,
                           const SkipTimePopup* skipTimePopup) {
    this->charactersData = &charactersData;
    this->fxManager = &fxManager;
    this->barsManager = &barsManager;
    this->soundPack = &soundPack;
    this->tutorialsManager = tutorialsManager;
    this->hatchTimesData = &hatchTimesData;
    this->skipTimePopup = skipTimePopup;
    // No real stage is 0, so the first UpdateHouseStage finds a change and records the stage.
    houseStage = 0;
    _stages.Init();
}

void HouseController::InitializeCapsuleSpots() {
    for (int spotId = 0; spotId < std::ssize(_capsuleSpots); ++spotId) {
        RestoreSpot(spotId);
        // Subscribed only after the spot is restored. Otherwise a spot restored as empty would set
        // off the claw and the inventory while the spots after it still stood at their default,
        // locked.
        _capsuleSpots[spotId]->StateChange.Subscribe(this, &HouseController::OnCapsuleSlotStateChange);
    }
    // Counts the locks only once every spot is restored, and shows the result without the claw.
    UpdateHouseStage(false);
    TrySpawnCapsulesFromInventory();
}

void HouseController::RestoreSpot(int spotId) {
    // A spot that the data does not know starts locked, at no price.
    const SpotData initial = _spotsData.TryGetSpotData(spotId).value_or(SpotData{});
    // Spots beyond the saved records are new. With 3 records and 5 spots, spots 3 and 4 each add
    // one; going through the ids in rising order keeps record i with spot i.
    const bool isNew = spotId >= std::ssize(CharsData().CapsuleSpots());
    if (isNew) {
        CharsData().AddCapsuleSpotAndDontSave(initial.IsLocked() ? CapsuleSpotState::Locked : CapsuleSpotState::Empty);
    }
    const CapsuleSpotData saved = CharsData().CapsuleSpots()[spotId];
    CapsuleSpot& spot = *_capsuleSpots[spotId];

    // A reservation ends with the run: its capsule never landed, and is still in the box that it came from.
    const bool wasReserved = saved.CapsuleSpotState() == CapsuleSpotState::Reserved;
    const CapsuleSpotState state = wasReserved ? CapsuleSpotState::Empty : saved.CapsuleSpotState();
    // An open spot from the saved data is given no price and keeps 0. A new one gets its price
    // even if it starts open.
    if (isNew || state == CapsuleSpotState::Locked) {
        spot.Init(spotId, state, initial.Price());
    } else {
        spot.Init(spotId, state);
    }
    if (spot.State() == CapsuleSpotState::Occupied) {
        // `ignoreState` is true because Init has just made the spot occupied, and an ordinary add
        // would be refused.
        TrySetCapsule(saved.CapsuleType(), *_capsules[spotId], saved.CapsuleStage(), spotId, saved.TimerStart(),
                      saved.TimerEnd(), saved.SkippedSeconds(), true, false);
    }
}

void HouseController::UpdateManually() {
    for (CapsuleSpot* spot : _capsuleSpots) {
        spot->UpdateManually();
    }
}

void HouseController::OnCapsuleSlotStateChange(CapsuleSpot& /*spot*/, CapsuleSpotState state) {
    // A spot turns empty when it is unlocked or when its capsule leaves. Only the first alters the
    // number of open spots; both make room for the inventory.
    if (state == CapsuleSpotState::Empty) {
        UpdateHouseStage(true);
        TrySpawnCapsulesFromInventory();
    }
}

void HouseController::UpdateHouseStage(bool useClaw) {
    const auto locked = std::ranges::count_if(_capsuleSpots, &CapsuleSpot::IsLocked);
    // The stage is the number of open spots, but at least 1: with 3 of 5 locked it is 2, and with
    // all 5 locked it is 1 rather than 0.
    const int stage = std::max(1, static_cast<int>(std::ssize(_capsuleSpots) - locked));
    bool animate = false;
    if (stage != houseStage) {
        houseStage = stage;
        // With 2 starting spots, opening the third gives stage 3 and calls the claw, while
        // reaching stage 2 is merely shown. An unchanged stage is not animated, so a capsule that
        // leaves does not replay the building.
        animate = useClaw && stage > startingCapsuleSpots;
    }
    UpdateHouseGraphics(animate);
}

void HouseController::UpdateHouseGraphics(bool useClaw) {
    if (useClaw) {
        _stages.AnimateStage(houseStage, clawManager, clawSortingOrder, *soundPack);
    } else {
        _stages.ShowStages(houseStage);
    }
}

Node* HouseController::GetActiveBuildingBase() const {
    return _stages.FirstPartOf(houseStage > 1 ? buildingBaseUpgradedIndex : buildingBaseIndex);
}

CapsuleSpotUnlock HouseController::TryUnlockCapsuleSpot(int spotId) {
    // An id outside the row throws here, whereas TryAddLockedCapsule answers it with false.
    CapsuleSpot& spot = *_capsuleSpots.at(spotId);
    if (!spot.IsLocked()) {
        return {false, spot.State()};
    }
    // The callback runs after the spot has opened and its handlers are done, but before the
    // materials are taken, so whatever it starts still finds the old balance.
    const bool isBought = spot.TryBuyAndUnlockCapsuleSpot([&] {
        if (tutorialsManager) {
            tutorialsManager->OnCapsuleSlotUnlocked();
        }
        barsManager->PlayCurrencySpendSequence(spot.Price(), spot.GetNode().Position());
        fxManager->PlayEffect(EffectType::Confetti, spot.GetNode().Position() + CONFETTI_OFFSET);
    });
    if (isBought) {
        PlaySound(HubSound::Tap, *soundPack, spot.GetCenterPosition());
    } else {
        barsManager->PlayMaterialsShortageAnimation();
    }
    // The state is read afresh: it may already be occupied, if a capsule from the inventory took
    // the new spot during the purchase.
    return {isBought, spot.State()};
}

void HouseController::UpdateCapsuleSlotsPriceTags() {
    for (CapsuleSpot* spot : _capsuleSpots) {
        spot->UpdatePriceVisual();
    }
}

bool HouseController::IsFull() const {
    return GetFreeCapsuleSpotId() < 0;
}

int HouseController::GetFreeCapsuleSpotId() const {
    const auto found = std::ranges::find_if(_capsuleSpots, &CapsuleSpot::IsCapsuleSpotFree);
    return found == _capsuleSpots.end() ? -1 : static_cast<int>(found - _capsuleSpots.begin());
}

void HouseController::ClearCapsuleSpot(int index) {
    _capsuleSpots.at(index)->ClearCapsule();
}

void HouseController::ClearCapsuleSpot(const CapsuleController& capsule) {
    for (CapsuleSpot* spot : _capsuleSpots) {
        if (spot->Capsule() == &capsule) {
            // Clearing may seat a waiting capsule on this same spot, with the same controller. The
            // loop has moved on by then, so the newcomer is not cleared as well.
            spot->ClearCapsule();
        }
    }
}

std::optional<ReservedSpot> HouseController::TryReserveCapsuleSpot() {
    const int spotId = GetFreeCapsuleSpotId();
    if (spotId < 0) {
        return std::nullopt;
    }
    // A reserved spot no longer counts as free, so neither the inventory nor a second reservation
    // can take it while the capsule is on its way.
    _capsuleSpots[spotId]->SetCapsuleSpotState(CapsuleSpotState::Reserved);
    return ReservedSpot{spotId, _capsules[spotId]->GetCenterPosition()};
}

bool HouseController::TryAddLockedCapsule(PombleType type, int spotId, RewardContainerType container) {
    if (spotId < 0 || spotId >= std::ssize(_capsuleSpots)) {
        return false;
    }
    CapsuleSpot& spot = *_capsuleSpots[spotId];
    // A spot that would refuse the capsule keeps its saved record, and a refused shop capsule is not counted.
    if (spot.IsLocked() || spot.Capsule()) {
        return false;
    }
    // The timer's ends are set here, but it is not started; StartCapsuleTimers does that.
    PlaceNewCapsule(spot, type, GetCapsuleTimer(type, container), false);
    return true;
}

void HouseController::SaveCapsuleInInventory(PombleType type, RewardContainerType container) {
    // The wait is worked out now and stored in seconds, so moving the capsule out later does not
    // count as another purchase.
    lumbrook::HubData().AddCapsuleToInventoryAndDontSave(type, GetCapsuleTimer(type, container));
}

bool HouseController::TrySpawnCapsulesFromInventory() {
    if (isSpawningCapsules || lumbrook::HubData().InventoryCapsules().empty() || IsFull()) {
        return false;
    }
    isSpawningCapsules = true;
    std::vector<InventoryCapsule> placed;
    for (const InventoryCapsule& waiting : lumbrook::HubData().InventoryCapsules()) {
        if (IsFull()) {
            break;
        }
        // Collected here and removed after the loop, since removing them now would alter the list
        // being walked. With 4 waiting and 2 spots free, 2 are placed and 2 stay.
        placed.push_back(waiting);
        // Placing makes the spot occupied, so the next search finds another one. The wait starts
        // at this moment; time spent in the inventory does not shorten it.
        PlaceNewCapsule(*_capsuleSpots[GetFreeCapsuleSpotId()], waiting->Type(), waiting->Timer(), true);
    }
    if (!placed.empty()) {
        lumbrook::HubData().RemoveCapsulesFromInventory(placed);
    }
    isSpawningCapsules = false;
    return !placed.empty();
}

int HouseController::GetCapsuleTimer(PombleType type, RewardContainerType container) const {
    const CharacterData& kind = charactersData->CharactersMap().at(type);
    if (container == RewardContainerType::ClawGift) {
        return kind.TimerDurationFromMinigame();
    }
    auto& bought = TempDataManager::Instance().BoughtCharacters;
    // Despite being const, this counts the purchase in the shared run data, so call it once per
    // shop capsule. The first of a kind stores 0, the second 1. With a shop time of 60 s and an
    // increase of 30 s they wait 60, 90, then 120 s. Capsules from the claw neither count nor wait
    // longer.
    const int earlier = bought.contains(type) ? bought[type] + 1 : 0;
    bought[type] = earlier;
    return kind.TimerDurationFromShop() + earlier * hatchTimesData->TimeIncreaseWithEachPurchase();
}

void HouseController::PlaceNewCapsule(CapsuleSpot& spot, PombleType type, int hatchSeconds, bool startTimer) {
    // One reading of the clock serves both ends, so that they lie exactly `hatchSeconds` apart.
    const DateTime now = DateTime::UtcNow();
    CharsData().AddCapsuleAndDontSave(type, spot.SpotId());
    // The result is not looked at, so callers must pass a spot that is empty or reserved.
    TrySetCapsule(type, *_capsules[spot.SpotId()], 0, spot.SpotId(), now, now.AddSeconds(hatchSeconds), 0, false,
                  startTimer);
}

bool HouseController::TrySetCapsule(PombleType kind, CapsuleController& capsule, int stage, int spotId,
                                    DateTime timerStart, DateTime timerEnd, int skippedSeconds, bool ignoreState,
                                    bool startTimer) {
    if (spotId < 0 || spotId >= std::ssize(_capsuleSpots)) {
        return false;
    }
    CapsuleSpot& spot = *_capsuleSpots[spotId];
    // Comes before anything is written, so that a refusal leaves the saved timer and the capsule
    // as they were.
    if (!spot.TryAddCapsule(capsule, ignoreState)) {
        return false;
    }
    CharsData().SetCapsuleSpotTimerData(spotId, timerStart, timerEnd, skippedSeconds);

    // The icon needs all four: the data allows it, the area has the popup, the popup can open, and
    // ads have not been bought off. It is decided once, as the capsule is seated.
    const bool showAdIcon = hatchTimesData->CanShowSkipTimerAd() && skipTimePopup &&
                            skipTimePopup->IsAvailableToOpen() && !ProductChecker().IsNoAdsEnabled();
    capsule.Init(kind, stage, charactersData->CharactersMap().at(kind).CapsuleHatchTapCount(), spotId, timerStart,
                 timerEnd, skippedSeconds, startTimer, showAdIcon);
    // Stands on the spot, a little towards the view so that it draws over the seat.
    capsule.GetNode().SetPosition(spot.GetNode().Position() - stage::VIEW_FORWARD * CAPSULE_VIEW_OFFSET);
    if (tutorialsManager) {
        tutorialsManager->OnGiftSequenceCapsulesSpawned();
    }
    return true;
}

void HouseController::StartCapsuleTimers() {
    for (const CapsuleSpot* spot : _capsuleSpots) {
        if (spot->Capsule()) {
            spot->Capsule()->Timer().StartTimer();
        }
    }
}

bool HouseController::TryOpenCapsule(CapsuleController& capsule) {
    // A tap that only raises the stage returns false; true means that the opening has begun.
    if (capsule.TryIncreaseStage()) {
        PlayCustomizableSound(CapsuleSounds::Tap, capsuleSoundsPack);
        CharsData().UpdateSpawnedCapsuleStage(capsule.SpotId(), capsule.Stage());
        return false;
    }
    // The saved record is cleared as the opening starts, but the spot itself stays occupied until
    // OnCapsuleOpened, so no waiting capsule appears in the middle of the animation.
    CharsData().ClearCapsuleSpot(capsule.SpotId());
    capsule.OpenCapsule([this, &capsule] { OnCapsuleOpened(capsule); }, capsuleSoundsPack);
    return true;
}

void HouseController::OnCapsuleOpened(const CapsuleController& capsule) {
    // The freed spot makes room for the inventory at once; a capsule that came out of it is heard.
    const std::size_t waiting = lumbrook::HubData().InventoryCapsules().size();
    // The spot's event moves the inventory out before this returns, so the size compared next is
    // already the new one.
    ClearCapsuleSpot(capsule);
    if (lumbrook::HubData().InventoryCapsules().size() < waiting) {
        PlaySound(HubSound::CapsuleAppear, *soundPack);
    }
}

std::vector<CapsuleController*> HouseController::TryGetSpawnedCapsules() const {
    std::vector<CapsuleController*> capsules;
    for (const CapsuleSpot* spot : _capsuleSpots) {
        if (spot->Capsule() && !spot->Capsule()->Timer().IsActive()) {
            capsules.push_back(spot->Capsule());
        }
    }
    return capsules;
}

std::vector<CapsuleSpot*> HouseController::GetInitialCapsuleSpots() const {
    // Throws for a row of fewer than two spots.
    return {_capsuleSpots.at(0), _capsuleSpots.at(1)};
}

CapsuleSpot* HouseController::TryGetAnyLockedPurchasableSpot() const {
    const auto found = std::ranges::find_if(_capsuleSpots, &CapsuleSpot::IsPurchasable);
    return found == _capsuleSpots.end() ? nullptr : *found;
}

bool HouseController::IsAnyCapsuleSpotOccupied() const {
    // A reserved spot counts too, although it holds no capsule yet.
    return std::ranges::any_of(_capsuleSpots, &CapsuleSpot::IsTaken);
}

int HouseController::GetLockedSpotsTotalCost() const {
    int total = 0;
    for (const CapsuleSpot* spot : _capsuleSpots) {
        // A spot bought in this run still knows its price, so the lock has to be checked.
        total += spot->IsLocked() ? spot->Price() : 0;
    }
    return total;
}

void HouseController::TryPlayHouseAddAnimations() {
    // A second pulse during the first would take the swollen scale as its start and leave the look
    // too large.
    if (_addTween) {
        return;
    }
    const auto shown = std::ranges::find_if(_inventoryVisual, [](const Node* look) { return look->IsActiveSelf(); });
    if (shown != _inventoryVisual.end()) {
        Node& look = **shown;
        // Two loops there and back: from scale 1 to 1.1 in 0.15 s and to 1 again in another 0.15
        // s.
        _addTween = tween::Scale(look, look.LocalScale() * INVENTORY_PULSE_SCALE, INVENTORY_PULSE_TIME)
                        .SetLoops(2, LoopType::Yoyo)
                        .SetEase(Ease::OutCubic);
    }
}

void HouseController::PlayScaleUpAnimation() {
    PlaySound(HubSound::Tap, *soundPack, GetCenterPosition());
    Node* base = GetActiveBuildingBase();
    if (base && !tween::IsTweening(*base)) {
        // Starts from the resting scale, and only when nothing else is moving the building. At a
        // resting scale of 0.55 it swells to 0.605.
        base->SetLocalScale(buildingBaseScale);
        tween::Scale(*base, ScaleOnTouch(), TOUCH_ANIM_DURATION).SetEase(TOUCH_ANIM_START_EASE);
    }
}

void HouseController::PlayScaleDownAnimation() {
    Node* base = GetActiveBuildingBase();
    if (base) {
        // The swelling may still be running when the finger lifts; it is stopped so that two
        // tweens do not pull at the same scale. The return starts from whatever size was reached.
        tween::Kill(*base);
        tween::Scale(*base, buildingBaseScale, TOUCH_ANIM_DURATION).SetEase(TOUCH_ANIM_END_EASE);
    }
}

} // namespace lumbrook::hub
