#pragma once

#include "game/hub/toys/base/toy_base.hpp"
#include "game/hub/toys/gift_box.hpp"
#include "game/hub/toys/i_toys_manager.hpp"
#include "game/hub/toys/toy_data.hpp"
#include "game/hub/world/occupancy/occupiable_objects_manager.hpp"
#include "game/hub/world/stage/stage.hpp"

#include <span>

namespace engine {
class ParticleSystem;
}

namespace lumbrook {
class HubAreaEffectManager;
}

namespace lumbrook::hub {

class Hint;
class IHubBarsManager;
class IPomblesManager;
class TutorialsManager;
class WorldFade;

/// Owns an area's toys and the gift boxes of those still locked. It seats characters, answers taps, turns the occupied
/// toys' energy into battery charge, and opens a box when the player pays.
class ToysManager final : public OccupiableObjectsManager<ToyType, ToyBase, ToyData>, public IToysManager {
public:
    static constexpr float ENERGY_MULTIPLIER_REDUCTION_COEFFICIENT = 0.9F;
    static constexpr int ENERGY_MULTIPLIER_IGNORE_REDUCTION_CHARACTERS_COUNT = 2;
    static constexpr float EFFECTS_DELAY = 0.15F;
    static constexpr float MIN_ENERGY_TRAIL_SCALE = 0.23F;
    static constexpr float MAX_ENERGY_TRAIL_SCALE = 0.6F;
    static constexpr float ENERGY_TRAIL_SCALE_MULTIPLIER = 12;
    static constexpr engine::Seconds ENERGY_UPDATE_DELAY_THRESHOLD = 0.5F;
    static constexpr float FADE_ALPHA_MULTIPLIER = 0.45F;
    static constexpr engine::Seconds FADE_DURATION = 0.75F;
    static constexpr float INTERACTION_EFFECT_MULTIPLIER = 15;

    /// `toyEffectsData` is for the toys that have no tap effects of their own.
    ToysManager(std::vector<ToyData> toys, ToyEffectsData toyEffectsData)
        : OccupiableObjectsManager(std::move(toys)), _toyEffectsData(std::move(toyEffectsData)) {}

    /// Everything given must outlive the manager.
    void Init(IGridSystem& gridSystem, HubAreaEffectManager& fxManager,
              const EnergyAccumulationDataHolder& energyAccumulationData, IHubBarsManager& barsManager,
              TutorialsManager& tutorials, WorldFade& worldFade, const HubSoundsPackData& soundsPack, Hint& hint,
              IPomblesManager& pomblesManager);
    void OnEnableManual(InputManager& inputManager) override;
    void OnDisableManual(InputManager& inputManager) override;
    void InitializeToys();
    void UpdateManually();

    const std::vector<GiftBox*>& Gifts() const override { return _giftBoxes; }
    using IToysManager::TryGetToyOfType;
    void BeginToyInteraction(CharControllerBase& character, ToyBase& toy) override;
    bool EndToyInteraction(CharControllerBase& character, bool immediately) override;
    /// Seats the characters in their order, with no word to the tutorials.
    void TryFillToysWithChars(std::span<CharControllerBase* const> characters);

    /// Gives every toy one boosted tick, if the area has few characters or is complete.
    void TrySetToyEnergyMultiplier();
    void ToggleEnergyTrails(bool on);

    /// False if the box is open already or the materials are too few.
    bool TryOpenGiftBox(GiftBoxBase& box);
    void UpdateGiftBoxPriceTags();
    int GetLockedToysTotalCost() const;
    bool IsAnyGiftPurchasable() const;

private:
    std::span<ToyBase* const> Toys() const override { return OccupiableObjects(); }
    /// From the area's saved characters; false past the limit in an area that is not complete.
    bool TryGetEnergyMultiplier(float& multiplier) const;
    void SpawnToy(ToyType type, engine::Vec3 position);
    void Seat(CharControllerBase& character, ToyBase& toy, bool ignoreTutorials);
    void ChargeBattery();
    void SpawnEnergyTrail(ToyBase& toy);
    void OnToyTapped(ToyBase& toy, engine::Vec3 touchPosition);
    void PlayTapEffects(const ToyBase& toy);
    void ShowTapFade(ToyBase& toy);
    void HideTapFade();
    void OnFadeHidden();
    void OnGiftTapped(GiftBoxBase& box, engine::Vec3 touchPosition);
    void OnCharDroppedOnGift(CharControllerBase& character, GiftBoxBase& box);

    ToyEffectsData _toyEffectsData;
    const EnergyAccumulationDataHolder* _energyAccumulationData = nullptr;
    WorldFade* _worldFade = nullptr;
    HubAreaEffectManager* _fxManager = nullptr;
    IHubBarsManager* _barsManager = nullptr;
    IPomblesManager* _pomblesManager = nullptr;
    TutorialsManager* _tutorials = nullptr;
    Hint* _hint = nullptr;
    std::vector<GiftBox*> _giftBoxes;
    /// The effects of the last tap, kept for the next one to clear.
    std::vector<engine::ParticleSystem*> _toyInteractionFX;
    engine::Seconds _energyUpdateDelay = 0;
    engine::Seconds _energyTrailSpawnDelay = 0;
    float _areaToysEnergyGain = 0;
    float _energyMultiplier = 1;
    int _energyMultiplierBlobsCountLimit = 0;
    /// Whether the area was complete when the scene began.
    bool _useEnergyMultiplier = false;
    bool _isFadeVisible = false;
    engine::Seconds _fadeTimer = 0;
    /// Seconds between energy trails, drawn anew each time.
    const engine::Vec2 randomTrailEffectSpawnRange{1.15F, 2.25F};
    /// Degrees: every toy and gift box leans back to face the camera.
    const engine::Vec3 globalObjectRotation = stage::STANDING_EULER;
};

} // namespace lumbrook::hub
