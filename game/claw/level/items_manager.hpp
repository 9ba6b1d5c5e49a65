#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/time/routine.hpp"
#include "game/claw/items/item_base.hpp"
#include "game/claw/level/claw_saveable_items_data.hpp"
#include "game/claw/level/level_generator.hpp"
#include "game/foundation/files/binary_file_manager.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"

#include <array>
#include <ranges>
#include <span>

namespace lumbrook {
class IEffectsManager;
}

namespace lumbrook::claw {

class BackgroundCollider;
class BackgroundManager;
class IClawProperties;
class ItemBubble;
struct ItemsSpawnData;
struct LevelData;
struct SpawnableItemData;

/// Everything that lies or floats in the machine. Items rest out of the simulation, and are woken only around a grab,
/// a burst balloon or a popped bubble; a timer puts them back to rest.
class ItemsManager final : public engine::Component {
public:
    static constexpr float ITEMS_SPAWN_PADDING = 1;

    static constexpr float ITEM_IN_BUBBLE_Z_OFFSET = 0.05f;
    static constexpr float CLAMPED_ITEMS_PHYSICS_RADIUS = 2;

    /// Asks the current claw to pass through an item for so many seconds.
    engine::Event<engine::RigidBody&, engine::Seconds> OnItemCollisionIgnore;

    ItemsManager(engine::Node& itemsContainer, engine::Node& itemBubblesContainer);

    /// The claw is kept up to date by `SetCurrentClaw` from then on. `itemsBounds` runs from the left wall to the right
    /// one, and from the ground to the ceiling.
    void Init(const GameConfig& configData, HubAreaType area, const BackgroundManager& background,
              const IClawProperties& claw, IEffectsManager& fxManager, const ClawGameSoundsPackData& soundsPack,
              engine::Rect itemsBounds);
    /// An entry chosen by its weight; the total weight must be positive.
    static const SpawnableItemData& GetRandomItemData(std::span<const SpawnableItemData> entries, float totalWeight);
    void SetCurrentClaw(const IClawProperties& claw) { _claw = &claw; }
    /// The area's saved level, or a new one when that is finished or a refill is forced.
    void CreateLevel(const LevelData& level, const SpawnablesData& spawnables, bool forceRefill);
    /// Also hands the prizes to the next scene, in case it is this one again.
    void SaveLevelItems();
    /// Bubbles wait until the game is loaded.
    void UpdateManually(bool isGameLoaded);
    /// Before a change of scene: nothing is woken any more, and bubbles take no taps.
    void ClearState();
    /// Undoes that.
    void Reinitialize();

    engine::Node& ItemsContainer() const { return _itemsContainer; }
    /// Of the current area's level file, to which the file manager adds its own ending.
    std::string SaveFileName() const;
    std::span<ItemBase* const> Items() const { return _items; }

    // `timer` is how much of the time until rest counts as gone already; below 0 it gives extra time.
    /// Enabled, it also wakes the items around the claw.
    void TogglePhysics(bool isEnabled, engine::Seconds timer);
    void TogglePhysicsDelayed(bool isEnabled, engine::Seconds timer, engine::Seconds delay);
    /// Enabled, it wakes the items closer to `position` than `radius`.
    void TogglePhysicsAtPosition(bool isEnabled, engine::Vec2 position, float radius, engine::Seconds timer);
    /// Spares what the claw holds.
    void AddExplosionForceAtPosition(engine::Vec2 position, engine::Seconds timer);
    void StopPhysicsModeUpdateRoutine();
    /// Puts an item that left the machine back on top of the pile under it.
    void TryFixItemPosition(ItemBase& item);
    /// A tapped bubble hands its item over to the pile.
    void PopItemBubble(ItemBase& item);
    void AddItemBubblesEvents();
    void ClearItemBubblesEvents();

    /// The highest item near that x, or the ground.
    ICollideable& GetTargetAtPosition(float x) const;
    /// Any item within that distance of the claw, or the ground.
    ICollideable& GetRandomTargetInRange(float range) const;
    /// Bubbles count only when asked for, an empty one as a balloon.
    bool IsAnyItemOfTypeExists(ItemType type, bool checkBubbles) const;
    /// Inactive or static: out of every query.
    static bool IsItemDeactivated(const ItemBase& item);
    bool IsItemOutOfBounds(engine::Vec2 position) const;
    /// Within that distance of the claw.
    bool IsItemInRange(const ItemBase& item, float range) const;
    bool IsItemCollisionIgnored(const engine::RigidBody& collider) const;
    bool IsItemPhysicsUpdatable(engine::Vec3 position) const;
    /// What acts at once, and never goes into the inventory.
    static constexpr std::array ignoredTypesByInventory{ItemType::PowerUp, ItemType::BonusEnergy};
    static bool IsItemIgnoredByInventory(ItemType type);
    void UpdateFillPercentage();
    static bool IsItemUnique(ItemSize size) { return claw::IsItemUnique(size); }
    static bool IsItemPowerUp(ItemType type) { return claw::IsItemPowerUp(type); }

    // The prizes of this visit, by name, in the order in which each was first won.
    /// False for what acts at once instead of being kept.
    bool TryUpdateInventoryData(const CollectedItemData& item);
    auto InventoryItemsData() const { return std::views::values(_inventoryItemsData); }
    /// Reading an entry's news clears it.
    auto InventoryItemsData() { return std::views::values(_inventoryItemsData); }
    /// Pays what has not been paid yet into the current area's rewards box, for an app that may never come back. The
    /// visit goes on, and the entries stay as they are.
    void SaveCollectedItemsSoFar() const;
    /// Ends the visit: the rest of the prizes go into the current area's rewards box.
    void SaveCollectedItems();

private:
    bool TryLoadSavedLevel(const SpawnablesData& spawnables);
    /// Renames the old kinds of a saved beach level once, and writes it back.
    void ValidateLevelData(ClawSaveableItemsData* saved);
    void CreateNewLevel(const LevelData& level, const SpawnablesData& spawnables);
    /// Lays the groups from left to right, as loose items or as bubbles. They are built by `BuildLaidItems`, once the
    /// whole level is drawn.
    void SpawnItems(std::span<const ItemsSpawnData> groups,
                    const engine::OrderedMap<std::string, ItemTemplate>& fallbacks, std::string_view bubbleSprite,
                    bool isBubble);
    void BuildLaidItems();
    /// A record whose item the area lacks is left out.
    void SpawnSavedItem(const SaveableItemData& record, const SpawnablesData& spawnables);
    void SpawnLaidItem(const ItemTemplate& item, const SaveableItemData& record, std::string_view bubbleSprite);
    ItemBase& SpawnItem(const ItemTemplate& item, engine::Vec3 position, engine::Node& parent) const;
    ItemBubble& SpawnBubble(const ItemTemplate& item, std::string_view sprite, engine::Vec3 position, float delay,
                            float threshold);
    void OnDestroy() override;
    engine::Routine TogglePhysicsLater(bool isEnabled, engine::Seconds timer, engine::Seconds delay);
    std::vector<ItemBase*> ActiveItems() const;
    bool IsTargetable(const ItemBase& item) const;
    void AdoptTrackedInventory();

    engine::Node& _itemsContainer;
    engine::Node& _itemBubblesContainer;
    const IClawProperties* _claw = nullptr;
    BinaryFileManager _fileManager;
    HubAreaType _currentArea = HubAreaType::Home;
    const GameConfig* _configData = nullptr;
    IEffectsManager* _fxManager = nullptr;
    const ClawGameSoundsPackData* _soundsPack = &ClawGameSoundsPackData::Get();
    BackgroundCollider* _groundCollider = nullptr;
    BackgroundCollider* _ceilingCollider = nullptr;
    engine::Rect _itemsBounds;
    // Their nodes are only ever deactivated, so they last as long as the scene.
    std::vector<ItemBase*> _items;
    std::vector<ItemBubble*> _itemBubbles;
    /// A new level as drawn so far.
    std::vector<LaidItem> _laidItems;
    int _initialItemsCount = 0;
    /// Loose items now for each that the level started with.
    float _fillPercentage = 0;
    engine::Seconds _timeToUpdatePhysics = 0;
    engine::RoutineHandle _physicsModeUpdateRoutine;
    engine::Lifetime _bubbleTaps;
    /// Between a level's creation, or `Reinitialize`, and `ClearState`.
    bool isInitialized = false;
    /// The old beach kinds have been renamed.
    bool isDataValidated = false;
    /// What the level was last written as.
    std::vector<SaveableItemData> _savedItems;
    engine::OrderedMap<std::string, InventoryItemData> _inventoryItemsData;
    bool _hasVisitEnded = false;
};

} // namespace lumbrook::claw
