/*
 * Runs the hub's toys: it places them or their gift boxes, seats characters, answers taps and
 * feeds the battery. Init must come before InitializeToys, and UpdateManually then drives three
 * timers, for charging, energy trails and the tap fade. Input arrives through events that are
 * connected only between OnEnableManual and OnDisableManual. Taps work partly by changing the
 * timers, so the next update does the charging. The world fade is shared with other users, and a
 * flag records whether the one now showing is the toys' own.
 */
#include "game/hub/toys/toys_manager.hpp"

#include "engine/particles/particle_system.hpp"
#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/temp_data_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/characters/i_pombles_manager.hpp"
#include "game/hub/toys/toy_energy_bonus.hpp"
#include "game/hub/toys/toys_layout.hpp"
#include "game/hub/ui/bars/i_hub_bars_manager.hpp"
#include "game/hub/ui/hint.hpp"
#include "game/hub/ui/tutorials/tutorials_manager.hpp"
#include "game/hub/world/energy/energy_accumulation_data_holder.hpp"
#include "game/hub/world/input/handlers/touchable_gift_box_handler.hpp"
#include "game/hub/world/input/handlers/touchable_occupiable_object_handler.hpp"
#include "game/hub/world/stage/world_fade.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// Restarts the timer if it has run that long.
bool TakeTick(Seconds& timer, Seconds interval) {
    const bool isDue = timer >= interval;
    // Time beyond the interval is dropped: a timer at 1.3 with an interval of 1 goes back to 0,
    // not 0.3.
    timer = isDue ? 0 : timer;
    return isDue;
}

std::function<bool()> WhileOccupied(Ref<ToyBase> toy) {
    // The effects manager receives this as a condition to call later, so the toy is held through a
    // Ref and tested for being gone before it is asked.
    return [toy] { return toy && toy->IsOccupied(); };
}

} // namespace

void ToysManager::Init(IGridSystem& gridSystem, HubAreaEffectManager& fxManager,
                       const EnergyAccumulationDataHolder& energyAccumulationData, IHubBarsManager& barsManager,
                       TutorialsManager& tutorials, WorldFade& worldFade, const HubSoundsPackData& soundsPack,
                       Hint& hint, IPomblesManager& pomblesManager) {
    OccupiableObjectsManager::Init(gridSystem, energyAccumulationData, soundsPack);
    _energyAccumulationData = &energyAccumulationData;
    _fxManager = &fxManager;
    _barsManager = &barsManager;
    _tutorials = &tutorials;
    _worldFade = &worldFade;
    _hint = &hint;
    _pomblesManager = &pomblesManager;
    _energyMultiplierBlobsCountLimit = energyAccumulationData.BonusEnergyGainBlobsCountLimit();
    const HubAreaType area = PlayerData().CurrentArea();
    // The rates are those of the area that is current now, so the saved area has to be right
    // before Init runs.
    const EnergyAccumulationByArea& rates = energyAccumulationData.AreaAccumulationData().at(area);
    _areaToysEnergyGain = rates.ChargeRate();
    // Completion decides two things: which multiplier is used, and whether it survives past the
    // blob limit.
    _useEnergyMultiplier = PlayerData().IsAreaComplete(area);
    _energyMultiplier =
        _useEnergyMultiplier ? rates.EndGameEnergyMultiplier() : rates.SingleAdultBonusEnergyMultiplier();
}

// Each subscription made here has its counterpart in OnDisableManual, and a new one needs both.
void ToysManager::OnEnableManual(InputManager& inputManager) {
    OccupiableObjectsManager::OnEnableManual(inputManager);
    inputManager.GiftBoxHandler().GiftTouchStarted.Subscribe(this, &ToysManager::OnGiftTapped);
    inputManager.OccupiableObjectHandler().ToyTouchStarted.Subscribe(this, &ToysManager::OnToyTapped);
    CharDragModule& drags = inputManager.CharDragModule();
    drags.CharDraggedOnToy.Subscribe(this, &ToysManager::BeginToyInteraction);
    drags.CharDraggedOnGiftBox.Subscribe(this, &ToysManager::OnCharDroppedOnGift);
    // Picking a character up takes it off its toy. For one that is on no toy, EndToyInteraction
    // returns false and changes nothing.
    drags.CharDragStarted.Subscribe(this,
                                    [this](CharControllerBase& character) { EndToyInteraction(character, false); });
    // The fade can also be hidden by others, so the toys listen for it and do not rely on their
    // own call to Hide.
    _worldFade->Hidden.Subscribe(this, &ToysManager::OnFadeHidden);
}

void ToysManager::OnDisableManual(InputManager& inputManager) {
    OccupiableObjectsManager::OnDisableManual(inputManager);
    inputManager.GiftBoxHandler().GiftTouchStarted.Unsubscribe(this);
    inputManager.OccupiableObjectHandler().ToyTouchStarted.Unsubscribe(this);
    CharDragModule& drags = inputManager.CharDragModule();
    drags.CharDraggedOnToy.Unsubscribe(this);
    drags.CharDraggedOnGiftBox.Unsubscribe(this);
    drags.CharDragStarted.Unsubscribe(this);
    _worldFade->Hidden.Unsubscribe(this);
}

void ToysManager::InitializeToys() {
    for (const auto& [type, data] : OccupiableObjectsData()) {
        if (HubData().IsToyUnlocked(data.type)) {
            SpawnToy(data.type, data.position);
        } else {
            _giftBoxes.push_back(&BuildGiftBox(GetNode(), data, globalObjectRotation));
        }
        // The ground is taken whether the toy or its gift box stands there, so this runs for both.
        UpdateRestrictedArea(data);
    }
    // This sets the multiplier on the toys that exist, so it has to follow the loop.
    TrySetToyEnergyMultiplier();
}

void ToysManager::SpawnToy(ToyType type, Vec3 position) {
    // BuildToy leaves the toy without its energy data; Init supplies it before the toy joins the
    // list that the update walks.
    ToyBase& toy = BuildToy(GetNode(), type, position, globalObjectRotation);
    toy.Init(*_energyAccumulationData);
    _occupiableObjects.push_back(&toy);
}

// The timers are advanced at the end, so the checks above see the time gathered up to the previous
// frame.
void ToysManager::UpdateManually() {
    const bool isFull = HasReachedMaxEnergy();
    const bool isBatteryTick = TakeTick(_energyUpdateDelay, ENERGY_UPDATE_DELAY_THRESHOLD);
    // A new random interval is drawn at every call and compared with the running timer. A trail is
    // therefore due at the latest when the timer reaches the upper bound, and often earlier.
    const bool isTrailTick =
        TakeTick(_energyTrailSpawnDelay, Random::Range(randomTrailEffectSpawnRange.x, randomTrailEffectSpawnRange.y));
    for (ToyBase* toy : _occupiableObjects) {
        if (toy->IsOccupied() && isFull) {
            toy->DisableEnergyMeter();
        } else if (toy->IsOccupied() && isTrailTick) {
            SpawnEnergyTrail(*toy);
        }
    }
    // A tick that falls due while the battery is full has already restarted the timer, and its
    // charge is simply skipped.
    if (isBatteryTick && !isFull) {
        ChargeBattery();
    }
    // Once due, this is tried on every frame until the fade reports that it is hidden and
    // OnFadeHidden restarts the timer. Without a tap fade on screen the call does nothing.
    if (_fadeTimer >= FADE_DURATION) {
        HideTapFade();
    }
    _energyUpdateDelay += Time::Delta();
    _energyTrailSpawnDelay += Time::Delta();
    _fadeTimer += Time::Delta();
}

/// The best toy counts in full, and the others by the area's rate.
void ToysManager::ChargeBattery() {
    float sum = 0;
    // It stays empty if no toy is occupied, and then the battery gets no update at all, rather
    // than one of zero.
    std::optional<float> best;
    for (ToyBase* toy : _occupiableObjects) {
        if (toy->IsOccupied()) {
            sum += toy->RemappedAcceleratedEnergy();
            best = std::max(best.value_or(0), toy->RemappedAcceleratedEnergy());
            // The reset follows both reads, so it cannot alter the amounts of this tick.
            toy->ResetEnergyMultiplier();
        }
    }
    if (best) {
        // With toys giving 4, 2 and 1 and a rate of 0.5, the battery gets 4 + (7 - 4) * 0.5 = 5.5.
        EnergyUpdateHandler().UpdateBatteryStatus(*best + (sum - *best) * _areaToysEnergyGain);
    }
}

void ToysManager::SpawnEnergyTrail(ToyBase& toy) {
    Node* character = toy.TryGetTransformOfChar();
    // A trail is asked for only if there is a character to start from. If none is available the
    // trail is left out, not queued.
    if (int index = -1; character && _fxManager->TryGetAvailableTrail(index)) {
        // The energy is taken without the multiplier, so a bonus does not make the trails bigger.
        const float scale = Clamp(ENERGY_TRAIL_SCALE_MULTIPLIER * toy.RemappedAcceleratedEnergyWithoutMultiplier(),
                                  MIN_ENERGY_TRAIL_SCALE, MAX_ENERGY_TRAIL_SCALE);
        _fxManager->SpawnDelayedTrail(index, scale, EFFECTS_DELAY, *character, WhileOccupied(toy));
    }
}

bool ToysManager::TryGetEnergyMultiplier(float& multiplier) const {
    // The namespace is spelled out because the member function of the same name would otherwise
    // hide the free one.
    const std::optional<float> found = hub::TryGetEnergyMultiplier(
        CountBlobs(CharsData()), _energyMultiplierBlobsCountLimit, _energyMultiplier, _useEnergyMultiplier);
    multiplier = found.value_or(1);
    return found.has_value();
}

void ToysManager::TrySetToyEnergyMultiplier() {
    // Without a factor the toys keep the multiplier that they have; it is not set to 1.
    if (float multiplier = 1; TryGetEnergyMultiplier(multiplier)) {
        for (ToyBase* toy : _occupiableObjects) {
            toy->SetEnergyMultiplier(multiplier);
        }
    }
}

void ToysManager::ToggleEnergyTrails(bool on) {
    // Off needs no flag: the lowest float is so large in size that adding frame times leaves it
    // unchanged, and no tick falls due. Trails started by a tap do not use the timer and still
    // appear.
    _energyTrailSpawnDelay = on ? 0 : std::numeric_limits<float>::lowest();
}

void ToysManager::BeginToyInteraction(CharControllerBase& character, ToyBase& toy) {
    if (!toy.IsOccupiedByChar(character) && !character.IsActionRestricted(ActionRestriction::CanOccupyToy)) {
        Seat(character, toy, false);
    }
}

void ToysManager::Seat(CharControllerBase& character, ToyBase& toy, bool ignoreTutorials) {
    // The order of the conditions matters: a character that has only just left the toy is not
    // seated again, and the tutorial is tried only after the seating has succeeded.
    if (!toy.WasRecentlyOccupiedByChar(character) &&
        OccupiableObjectsHelper::HandleObjectOccupationByChar(character, toy, false) && !ignoreTutorials) {
        _tutorials->CheckAndTryExecuteTutorial(HubTutorials::ToyEnergyTutorial);
    }
}

bool ToysManager::EndToyInteraction(CharControllerBase& character, bool immediately) {
    // The result tells the caller whether the character was on a toy at all.
    ToyBase* toy = GetOccupiedObjectByChar(character);
    if (!toy) {
        return false;
    }
    OccupiableObjectsHelper::HandleObjectUnoccupationByChar(character, *toy, immediately);
    _tutorials->OnToyInteraction();
    _hint->TryHide(*toy);
    // The tap fade spares the toy and the characters on it, so it has to go once one of them
    // leaves.
    HideTapFade();
    return true;
}

void ToysManager::TryFillToysWithChars(std::span<CharControllerBase* const> characters) {
    for (ToyBase* toy : _occupiableObjects) {
        if (characters.empty()) {
            return;
        }
        // A toy with more places than there are characters left is passed over, so that none is
        // left half filled. Three characters facing toys with 2, 2 and 1 places fill the first and
        // the third, if every seating succeeds.
        if (std::ssize(characters) < toy->EntriesCount()) {
            continue;
        }
        do {
            Seat(*characters.front(), *toy, true);
            // The character is dropped from the span even if the seating failed, which guarantees
            // that the loop ends.
            characters = characters.subspan(1);
        } while (!toy->IsOccupied() && !characters.empty());
    }
}

void ToysManager::OnToyTapped(ToyBase& toy, Vec3 touchPosition) {
    if (toy.IsOccupied()) {
        // An interrupted toy gets no boost, effects or fade, but the tap still counts for
        // charging, the tutorial and the characters' timer.
        if (!toy.IsInterrupted()) {
            toy.AccelerateEnergyAccumulation();
            PlayTapEffects(toy);
            ShowTapFade(toy);
            _pomblesManager->ClearPomblesFromOccupiableObject(toy);
        }
        if (!HasReachedMaxEnergy()) {
            // Filling up the timer makes the next update charge the battery at once, with the
            // energy as the tap has just raised it.
            _energyUpdateDelay = ENERGY_UPDATE_DELAY_THRESHOLD;
            SpawnEnergyTrail(toy);
        }
        _tutorials->OnToyInteraction();
        toy.ResetCharsTimer();
    } else {
        PlaySound(HubSound::Tap, SoundsPack(), toy.GetCenterPosition());
    }
    _fxManager->PlayDelayedEffect(EffectType::Touch, EFFECTS_DELAY, touchPosition, WhileOccupied(toy));
}

void ToysManager::PlayTapEffects(const ToyBase& toy) {
    // The list holds the effects of the latest tap only, as the burst counts below are set for
    // everything in it.
    _toyInteractionFX.clear();
    const ToyEffectsData& data = toy.EffectsOverride() ? *toy.EffectsOverride() : _toyEffectsData;
    for (const ToyEffectsData::Row& row : data.Effects()) {
        const Vec3 position = toy.GetNode().Position() + data.Offset() + row.Offset();
        // An effect may not be available, so only those that really started are kept.
        if (ParticleSystem* particles = _fxManager->PlayEffect(row.Effect(), position)) {
            _toyInteractionFX.push_back(particles);
        }
    }
    for (ParticleSystem* particles : _toyInteractionFX) {
        // The fuller the toy's energy meter, the more particles burst out.
        particles->SetFirstBurstCount(RoundToInt(toy.EnergyMeterProgress() * INTERACTION_EFFECT_MULTIPLIER));
    }
    if (HasReachedMaxEnergy()) {
        PlaySound(HubSound::ToyInteractionParticle, SoundsPack());
    }
}

void ToysManager::ShowTapFade(ToyBase& toy) {
    // The timer restarts at each such tap, so repeated tapping keeps the fade up.
    _fadeTimer = 0;
    WorldFade& fade = *_worldFade;
    // A fade that someone else has put up, such as the party's, is left as it is.
    if (fade.IsVisible() && !_isFadeVisible) {
        return;
    }
    // The toy and whoever sits on it stay bright. The darkness grows with the energy meter.
    fade.ShowExcept({&toy, toy.TryGetChar(Entry::Main), toy.TryGetChar(Entry::Secondary)})
        .SetColoringMode(ColoringType::Fill)
        .PlayAlphaAnimation(toy.EnergyMeterProgress() * FADE_ALPHA_MULTIPLIER);
    _isFadeVisible = true;
}

void ToysManager::HideTapFade() {
    // Without this check, a character leaving a toy could lift a fade that belongs to a sequence.
    // The flag is cleared by OnFadeHidden and not here, since hiding may take time.
    if (_isFadeVisible) {
        _worldFade->Hide();
    }
}

void ToysManager::OnFadeHidden() {
    _fadeTimer = 0;
    _isFadeVisible = false;
}

void ToysManager::OnGiftTapped(GiftBoxBase& box, Vec3 touchPosition) {
    // A tap gives only sound and sparkle. Opening starts when an adult is dropped on the box.
    if (!box.IsOpened()) {
        PlaySound(HubSound::Tap, SoundsPack(), box.GetCenterPosition());
        _fxManager->PlayEffect(EffectType::Touch, touchPosition);
    }
}

void ToysManager::OnCharDroppedOnGift(CharControllerBase& character, GiftBoxBase& box) {
    // Blobs cannot open boxes, and an adult that may not occupy toys is turned away as well.
    if (character.IsAdult() && !character.IsActionRestricted(ActionRestriction::CanOccupyToy)) {
        character.IntentionsManager().TryOpenGiftBoxIdle(&box, true);
    }
}

// Checks first, then swaps box for toy, records the unlock and pays. Nothing is changed if it
// returns false, though a shortage of materials is shown on the bar. Having exactly the price is
// enough.
bool ToysManager::TryOpenGiftBox(GiftBoxBase& box) {
    if (box.IsOpened()) {
        return false;
    }
    if (PlayerData().Materials() < box.Price()) {
        _barsManager->PlayMaterialsShortageAnimation();
        return false;
    }
    // The toy is put at the box's own position, which is read while the box is still closed.
    SpawnToy(box.Type(), box.GetNode().Position());
    for (GiftBox* gift : _giftBoxes) {
        if (gift->Type() == box.Type()) {
            gift->Open();
        }
    }
    // Opened boxes leave the list straight away, because their burst removes their nodes and the
    // price methods below walk these pointers.
    std::erase_if(_giftBoxes, [](const GiftBox* gift) { return gift->IsOpened(); });
    HubData().UnlockToy(box.Type());
    TempDataManager::Instance().LatestUnlockedToy = box.Type();
    // The bar counts down from the amount that it finds saved, so it goes first.
    _barsManager->PlayCurrencySpendSequence(box.Price(), box.GetNode().Position());
    // With 500 materials and a price of 200, the bar has started from 500 by now and 300 is saved.
    PlayerData().SetMaterials(PlayerData().Materials() - box.Price());
    PlaySound(HubSound::OpenToyBox, SoundsPack());
    _tutorials->OnToyUnlock();
    return true;
}

void ToysManager::UpdateGiftBoxPriceTags() {
    for (GiftBox* box : _giftBoxes) {
        box->UpdatePriceTagVisuals();
    }
}

// Only boxes that are still closed are in the list, so the total falls with each purchase and is 0
// when all toys are unlocked.
int ToysManager::GetLockedToysTotalCost() const {
    int total = 0;
    for (const GiftBox* box : _giftBoxes) {
        total += box->Price();
    }
    return total;
}

bool ToysManager::IsAnyGiftPurchasable() const {
    // The comparison agrees with TryOpenGiftBox, where a price equal to the materials can be paid.
    // With no boxes left the answer is false.
    return std::ranges::any_of(_giftBoxes, [](const GiftBox* box) { return box->Price() <= PlayerData().Materials(); });
}

} // namespace lumbrook::hub
