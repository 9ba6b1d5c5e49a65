/*
 * Fills the claw machine from the area's saved file or from a fresh draw, then runs, disturbs and
 * saves what lies in it. `Init` must come first, as the other steps use the pointers that it sets;
 * `CreateLevel` then sends both saved and new records through `SpawnLaidItem`, which sorts them
 * into loose items and bubbles. Waking items and resting them meet in one shared timer: the wake
 * methods set it, and `UpdateManually` counts it up and returns items to their default physics
 * state once it is full. The fill level ties the two lists together, as bubbles are updated with
 * the share of loose items left.
 */
#include "game/claw/level/items_manager.hpp"

#include "engine/core/random.hpp"
#include "game/claw/claws/i_claw_properties.hpp"
#include "game/claw/config/level_data.hpp"
#include "game/claw/config/spawnables_data.hpp"
#include "game/claw/items/item_bubble.hpp"
#include "game/claw/items/items_layout.hpp"
#include "game/claw/level/inventory_items_tracker.hpp"
#include "game/claw/level/level_generator.hpp"
#include "game/claw/machine/background_manager.hpp"
#include "game/foundation/effects/effects_manager.hpp"
#include "game/foundation/saved_data/char_data_validator.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"

#include <algorithm>

namespace lumbrook::claw {
namespace {

using namespace engine;

// Bubbles read from a file restart at this height, whatever height they had floated to when they
// were saved.
constexpr float RESTORED_BUBBLE_HEIGHT = -1;
// Half the width of the column that `GetTargetAtPosition` searches: for x = 3 it takes items
// strictly between 2 and 4.
constexpr float TARGET_REACH = 1;

// Drops z, which a record doesn't hold. `SpawnLaidItem` supplies it again: 0 for a loose item, the
// container's z for a bubble.
SerializableVector2 PlaceOf(const Component& object) {
    const Vec3 position = object.GetNode().Position();
    return {position.x, position.y};
}

} // namespace

ItemsManager::ItemsManager(Node& itemsContainer, Node& itemBubblesContainer)
    : _itemsContainer(itemsContainer), _itemBubblesContainer(itemBubblesContainer) {}

// Most arguments are kept as pointers, so they must outlive their use here.
void ItemsManager::Init(const GameConfig& configData, HubAreaType area, const BackgroundManager& background,
                        const IClawProperties& claw, IEffectsManager& fxManager,
                        const ClawGameSoundsPackData& soundsPack, Rect itemsBounds) {
    _configData = &configData;
    _currentArea = area;
    _groundCollider = &background.GroundCollider();
    _ceilingCollider = &background.CeilingCollider();
    _claw = &claw;
    _fxManager = &fxManager;
    _soundsPack = &soundsPack;
    _itemsBounds = itemsBounds;
    // Starting below zero doubles the first wait, which gives a new pile time to settle. With an
    // update time of 3 s the timer runs from -3 to 3, so items rest after 6 s.
    _timeToUpdatePhysics = -configData.PhysicsModeUpdateTime();
    AdoptTrackedInventory();
    isInitialized = true;
    isDataValidated = PlayerData().IsClawGameDataValidated();
}

// The area is part of the name, so each area keeps a level of its own.
std::string ItemsManager::SaveFileName() const {
    return fmt::format("{}_{}", ClawSaveableItemsData::TYPE_NAME, _currentArea);
}

// Null stands for a level that was just drawn: it has no old keys to rename, so only the flag is
// set. With a saved level, this must run before its records are spawned, since they are looked up
// by key.
void ItemsManager::ValidateLevelData(ClawSaveableItemsData* saved) {
    if (_currentArea != HubAreaType::Beach || isDataValidated) {
        return;
    }
    if (saved) {
        for (SaveableItemData& record : saved->savedItems) {
            record.SetNewKey(CharDataValidator::GetFixedType(record.key));
        }
        // Written before the flag is set, so that a failure in between can't leave old keys marked
        // as done.
        _fileManager.WriteData(*saved, SaveFileName());
    }
    isDataValidated = true;
    PlayerData().SetClawGameDataValidated(true);
}

// Subtracts weights from the draw until it is used up. With weights 1 and 3, a draw of 2.5 falls
// to 1.5 and then to -1.5, so the second entry is chosen. `entries` must not be empty, as the loop
// ends only by returning one of them. The result refers into `entries` and lives no longer than
// they do.
const SpawnableItemData& ItemsManager::GetRandomItemData(std::span<const SpawnableItemData> entries,
                                                         float totalWeight) {
    // Only rounding lets a draw pass every entry.
    while (true) {
        float draw = Random::Range(0.0f, totalWeight);
        for (const SpawnableItemData& entry : entries) {
            draw -= entry.SpawnWeight();
            if (draw <= 0) {
                return entry;
            }
        }
    }
}

// A forced refill doesn't even read the file. A failed load returns before it spawns anything, so
// a new level never mixes with half of an old one.
void ItemsManager::CreateLevel(const LevelData& level, const SpawnablesData& spawnables, bool forceRefill) {
    if (forceRefill || !TryLoadSavedLevel(spawnables)) {
        CreateNewLevel(level, spawnables);
    }
    // Both ways of making the level set `_initialItemsCount`, so the share can be worked out only
    // now. The bubbles must exist too before `Reinitialize` subscribes to them.
    UpdateFillPercentage();
    Reinitialize();
}

void ItemsManager::CreateNewLevel(const LevelData& level, const SpawnablesData& spawnables) {
    const std::string& bubbleSprite = spawnables.BubbleSprite();
    const OrderedMap<std::string, ItemTemplate>& fallbacks = spawnables.FallbackItems();
    // Only the loose groups trade places; bubbles keep the order of the level data.
    SpawnItems(WithSwappedGroups(level.ItemsSpawnData()), fallbacks, bubbleSprite, false);
    SpawnItems(level.BubblesSpawnData(), fallbacks, bubbleSprite, true);
    // The whole level is drawn before any of it is built, as items draw their looks from the same random numbers: a
    // seed gives the level that it always gave.
    BuildLaidItems();
    // Counted after building, so items that `SpawnLaidItem` left out don't weigh on the fill
    // level. Bubbles aren't counted either.
    _initialItemsCount = static_cast<int>(_items.size());
    ValidateLevelData(nullptr);
}

// Only queues the items; nothing is built here. Loose items and bubbles come in separate calls, so
// each kind starts again from the left edge.
void ItemsManager::SpawnItems(std::span<const ItemsSpawnData> groups,
                              const OrderedMap<std::string, ItemTemplate>& fallbacks, std::string_view bubbleSprite,
                              bool isBubble) {
    const float groundWidth = _groundCollider->Size().x;
    for (LaidItem& laid : LaySpawnGroups(groups, fallbacks, groundWidth, isBubble)) {
        laid.bubbleSprite = bubbleSprite;
        _laidItems.push_back(std::move(laid));
    }
}

// The queue is emptied as it is taken, so a later level can't build these items a second time.
void ItemsManager::BuildLaidItems() {
    for (const LaidItem& laid : std::exchange(_laidItems, {})) {
        SpawnLaidItem(laid.item, laid.record, laid.bubbleSprite);
    }
}

bool ItemsManager::TryLoadSavedLevel(const SpawnablesData& spawnables) {
    std::optional<ClawSaveableItemsData> saved;
    // A level without a loose egg is finished.
    if (!_fileManager.TryReadData(saved, SaveFileName()) ||
        !saved->HasAnyCapsules(spawnables.GetSpawnableItemNames(ItemType::Egg))) {
        return false;
    }
    ValidateLevelData(&*saved);
    // This must come before the spawning loop: `ConvertedPosition` remembers its first answer, and
    // a height changed after that would have no effect. The bubble's x is kept.
    for (SaveableItemData& record : saved->savedItems) {
        if (record.SpawnedInBubble()) {
            record.position.y = RESTORED_BUBBLE_HEIGHT;
        }
    }
    for (const SaveableItemData& record : saved->savedItems) {
        SpawnSavedItem(record, spawnables);
    }
    // Taken from the file and not from the number of items just spawned, so the level stays as
    // empty as it was. With 12 items left of 20, the fill level goes on at 0.6.
    _initialItemsCount = saved->initialItemsCount;
    return true;
}

void ItemsManager::SpawnSavedItem(const SaveableItemData& record, const SpawnablesData& spawnables) {
    if (const ItemTemplate* item = spawnables.FindOrFallback(record.key)) {
        SpawnLaidItem(*item, record, spawnables.BubbleSprite());
    }
}

void ItemsManager::SpawnLaidItem(const ItemTemplate& item, const SaveableItemData& record,
                                 std::string_view bubbleSprite) {
    // One test covers both coordinates, since a NaN or an infinity in either makes the sum
    // non-finite, and opposite infinities add up to NaN.
    if (!std::isfinite(record.position.x + record.position.y)) {
        return;
    }
    // The delay alone decides the kind: -1, the default, means loose, while 0 already means a
    // bubble.
    if (record.SpawnedInBubble()) {
        const Vec3 position(record.ConvertedPosition(), _itemBubblesContainer.Position().z);
        _itemBubbles.push_back(
            &SpawnBubble(item, bubbleSprite, position, record.spawnDelay, record.bubbleSpawnItemsThreshold));
    } else {
        _items.push_back(&SpawnItem(item, Vec3(record.ConvertedPosition(), 0), _itemsContainer));
    }
}

ItemBase& ItemsManager::SpawnItem(const ItemTemplate& item, Vec3 position, Node& parent) const {
    return BuildItem(parent, item, position, _configData->ItemPhysics(), _currentArea);
}

// The item is built as a child of the bubble, so that it moves along, and slightly off it in z.
// Its collider is off and its body kinematic, which keeps it out of the pile's physics until
// `PopItemBubble` undoes both.
ItemBubble& ItemsManager::SpawnBubble(const ItemTemplate& item, std::string_view sprite, Vec3 position, float delay,
                                      float threshold) {
    ItemBubble& bubble = BuildItemBubble(_itemBubblesContainer, position);
    ItemBase& inside = SpawnItem(item, position + Vec3(0, 0, ItemsManager::ITEM_IN_BUBBLE_Z_OFFSET), bubble.GetNode());
    inside.Collider().SetEnabled(false);
    inside.SetPhysicsType(BodyType::Kinematic);
    bubble.Init(inside, delay, _ceilingCollider->Position().y, threshold);
    bubble.SetBubbleSprite(sprite);
    return bubble;
}

// Rebuilds the records from the live objects. A loose record leaves `spawnDelay` at its default,
// which is how the next load tells it from a bubble.
void ItemsManager::SaveLevelItems() {
    _savedItems.clear();
    for (const ItemBase* item : _items) {
        if (!item->IsStatic()) {
            _savedItems.push_back({.key = item->Key(), .position = PlaceOf(*item)});
        }
    }
    // What the vacuum has swallowed in a grab still going on is neither won nor loose yet: it stays in the file until
    // the grab pays it, or a game killed now would lose it. A popped balloon is gone for good.
    for (const ItemBase* item : _claw->CollectedItems()) {
        // Demanding a static item also prevents duplicates: one that is held but not static yet
        // was written by the loop above if it is still in `_items`.
        if (item->IsStatic() && item->Type() != ItemType::Balloon) {
            _savedItems.push_back({.key = item->Key(), .position = PlaceOf(*item)});
        }
    }
    // A bubble whose item was just taken is written with an empty key, which no spawnable item has.
    for (const ItemBubble* bubble : _itemBubbles) {
        _savedItems.push_back(
            {bubble->ItemKey(), bubble->Delay(), PlaceOf(*bubble), bubble->BubbleSpawnItemsThreshold()});
    }
    // A copy outside the scene, which `AdoptTrackedInventory` picks up when the next manager is
    // set up.
    InventoryItemsTracker::Items = _inventoryItemsData;
    _fileManager.WriteData(ClawSaveableItemsData{.savedItems = _savedItems, .initialItemsCount = _initialItemsCount},
                           SaveFileName());
}

// Loose items go first, so bubbles see a fill level that already reflects this frame's removals.
// Both loops go by index and don't advance after an erase, because the next element has moved into
// the freed place.
void ItemsManager::UpdateManually(bool isGameLoaded) {
    const GameConfig& config = *_configData;
    for (std::size_t index = 0; index < _items.size();) {
        ItemBase& item = *_items[index];
        if (IsItemDeactivated(item)) {
            _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
            UpdateFillPercentage();
            continue;
        }
        // A repaired item wakes its neighbours and restarts the timer, so those after it stay awake.
        if (_timeToUpdatePhysics >= config.PhysicsModeUpdateTime() && !_claw->IsCollectingItems()) {
            // While the claw is collecting, nothing is put to rest, however far the timer has run.
            item.SetPhysicsType(config.DefaultPhysicsState());
            TryFixItemPosition(item);
        }
        item.UpdateManually();
        ++index;
    }
    // Advanced after the loop, so that every item in one pass is judged by the same time unless a
    // repair resets it.
    _timeToUpdatePhysics += Time::Delta();

    if (!isGameLoaded) {
        return;
    }
    for (std::size_t index = 0; index < _itemBubbles.size();) {
        ItemBubble& bubble = *_itemBubbles[index];
        if (bubble.IsDeactivated()) {
            // Unsubscribed before the pointer is dropped, as `AddItemBubblesEvents` and this loop
            // reach bubbles only through the list.
            bubble.BubbleClicked.Unsubscribe(_bubbleTaps);
            _itemBubbles.erase(_itemBubbles.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        bubble.UpdateManually(_fillPercentage);
        ++index;
    }
}

// The delayed routine is stopped first, or it could still wake items later. `TogglePhysics` with
// false wakes nothing and only resets the timer.
void ItemsManager::ClearState() {
    StopPhysicsModeUpdateRoutine();
    TogglePhysics(false, 0);
    ClearItemBubblesEvents();
    isInitialized = false;
}

void ItemsManager::Reinitialize() {
    AddItemBubblesEvents();
    isInitialized = true;
}

// A manager already cleared before the scene change isn't cleared twice.
void ItemsManager::OnDestroy() {
    if (isInitialized) {
        ClearState();
    }
}

// Old subscriptions end first, so repeated calls, such as `CreateLevel` followed by
// `Reinitialize`, don't make one tap pop a bubble twice.
void ItemsManager::AddItemBubblesEvents() {
    ClearItemBubblesEvents();
    for (ItemBubble* bubble : _itemBubbles) {
        bubble->BubbleClicked.Subscribe(_bubbleTaps, [this](ItemBase& item) { PopItemBubble(item); });
    }
}

void ItemsManager::ClearItemBubblesEvents() {
    // Ends the taps of every bubble at once, including those of bubbles the scene has already destroyed.
    _bubbleTaps.Renew();
}

void ItemsManager::StopPhysicsModeUpdateRoutine() {
    _physicsModeUpdateRoutine.Stop();
}

// The timer is set even when nothing is to be woken. With an update time of 3 s, a timer of 1
// leaves 2 s before rest.
void ItemsManager::TogglePhysics(bool isEnabled, Seconds timer) {
    _timeToUpdatePhysics = timer;
    if (!isEnabled) {
        return;
    }
    // These two claws also raise the gravity scale of the items that they wake to the configured
    // maximum.
    const bool isFieldClaw = _claw->Type() == ClawType::RainbowVacuum || _claw->Type() == ClawType::Magnet;
    for (ItemBase* item : ActiveItems()) {
        if (IsItemPhysicsUpdatable(item->GetNode().Position())) {
            item->SetPhysicsType(BodyType::Dynamic);
            if (isFieldClaw) {
                item->Collider().SetGravityScale(_configData->MaxGravityScale());
            }
        }
    }
}

// A new request replaces one still waiting, so only the latest takes effect.
void ItemsManager::TogglePhysicsDelayed(bool isEnabled, Seconds timer, Seconds delay) {
    StopPhysicsModeUpdateRoutine();
    _physicsModeUpdateRoutine = StartRoutine(TogglePhysicsLater(isEnabled, timer, delay));
}

Routine ItemsManager::TogglePhysicsLater(bool isEnabled, Seconds timer, Seconds delay) {
    if (delay > 0) {
        co_await WaitSeconds(delay);
    }
    TogglePhysics(isEnabled, timer);
}

// The distance is measured in the plane, without z, and an item exactly at `radius` stays asleep.
void ItemsManager::TogglePhysicsAtPosition(bool isEnabled, Vec2 position, float radius, Seconds timer) {
    _timeToUpdatePhysics = timer;
    if (!isEnabled) {
        return;
    }
    for (ItemBase* item : ActiveItems()) {
        if (glm::distance(item->Position(), position) < radius) {
            item->SetPhysicsType(BodyType::Dynamic);
        }
    }
}

void ItemsManager::AddExplosionForceAtPosition(Vec2 position, Seconds timer) {
    const GameConfig& config = *_configData;
    _timeToUpdatePhysics = timer;
    for (ItemBase* item : ActiveItems()) {
        // Held items are skipped, or the blast would tear them from the claw. Unlike in
        // `TogglePhysicsAtPosition`, an item exactly at the radius is still hit.
        if (std::ranges::count(_claw->CollectedItems(), item) > 0 ||
            glm::distance(item->Position(), position) > config.ExplosionRadius()) {
            continue;
        }
        item->SetPhysicsType(BodyType::Dynamic);
        item->AddExplosionForce(config.ExplosionForce(), config.ExplosionRadius(), position);
        if (item->Type() != ItemType::Balloon) {
            OnItemCollisionIgnore.Raise(item->Collider(), 0);
        }
    }
}

void ItemsManager::TryFixItemPosition(ItemBase& item) {
    if (!IsItemOutOfBounds(item.Position())) {
        return;
    }
    const ICollideable& target = GetTargetAtPosition(item.Position().x);
    const Vec2 place = target.Position() + Vec2(0, target.Radius() + item.Radius());
    // Wakes the neighbours so that they can make room. The timer restarts two thirds full: with 3
    // s it stands at 2, which leaves 1 s to settle.
    TogglePhysicsAtPosition(true, place, ItemsManager::CLAMPED_ITEMS_PHYSICS_RADIUS,
                            _configData->PhysicsModeUpdateTime() / 1.5f);
    item.SetPosition(place);
    item.SetPhysicsType(BodyType::Dynamic);
    item.Collider().SetGravityScale(_configData->MaxGravityScale());
}

void ItemsManager::PopItemBubble(ItemBase& item) {
    const GameConfig& config = *_configData;
    // Read before the change of parent, which keeps local values and would otherwise move the
    // item. Setting z to 0 brings it into the plane of the loose items.
    const Vec3 position{item.Position(), 0};
    _timeToUpdatePhysics = 0;
    item.GetNode().SetParent(_itemsContainer, Keep::Local);
    item.GetNode().SetPosition(position);
    item.GetNode().SetLocalScale(1);
    item.Collider().SetEnabled(true);
    item.SetPhysicsType(BodyType::Dynamic);
    // A weaker push than a real explosion, centred one unit right of the item and one above it.
    item.AddExplosionForce(config.ExplosionForce() / 2, config.ExplosionRadius() / 3, Vec2(position) + 1.0f);
    OnItemCollisionIgnore.Raise(item.Collider(), config.IgnoredColliderDelay());
    _fxManager->PlayEffect(EffectType::BubbleExplode, position);
    PlaySound(ClawGameSound::PopBubble, *_soundsPack, position);
    // From here on the item is loose and counts towards the fill level, which can pass 1: 21 loose
    // items of an initial 20 give 1.05. `UpdateManually` drops the bubble itself once it is
    // deactivated.
    _items.push_back(&item);
    UpdateFillPercentage();
}

// Starts from the ground and moves up, so an item must be centred above the ground collider's
// centre to win. Of two at the same height, the earlier one in the list stays.
ICollideable& ItemsManager::GetTargetAtPosition(float x) const {
    ICollideable* target = &*_groundCollider;
    for (ItemBase* item : _items) {
        if (IsTargetable(*item) && item->Position().y > target->Position().y &&
            std::abs(item->Position().x - x) < TARGET_REACH) {
            target = item;
        }
    }
    return *target;
}

// Candidates are gathered first, so the ground is returned only when no item qualifies and never
// competes with one.
ICollideable& ItemsManager::GetRandomTargetInRange(float range) const {
    std::vector<ICollideable*> targets;
    for (ItemBase* item : _items) {
        if (IsTargetable(*item) && IsItemInRange(*item, range)) {
            targets.push_back(item);
        }
    }
    return targets.empty() ? *_groundCollider : *Random::Pick(targets);
}

bool ItemsManager::IsAnyItemOfTypeExists(ItemType type, bool checkBubbles) const {
    if (std::ranges::any_of(ActiveItems(), [type](const ItemBase* item) { return item->Type() == type; })) {
        return true;
    }
    return checkBubbles && std::ranges::any_of(_itemBubbles, [type](const ItemBubble* bubble) {
               return !bubble->IsDeactivated() && bubble->ItemType() == type;
           });
}

// Returns a list of its own, so callers can wake or push items without walking `_items` itself.
// Items that went inactive this frame are left out even before `UpdateManually` erases them.
std::vector<ItemBase*> ItemsManager::ActiveItems() const {
    std::vector<ItemBase*> active = _items;
    std::erase_if(active, [](const ItemBase* item) { return IsItemDeactivated(*item); });
    return active;
}

// An item that the claw currently passes through, such as one just popped from a bubble, is no use
// as a target.
bool ItemsManager::IsTargetable(const ItemBase& item) const {
    return !IsItemDeactivated(item) && !IsItemOutOfBounds(item.Position()) && !IsItemCollisionIgnored(item.Collider());
}

bool ItemsManager::IsItemDeactivated(const ItemBase& item) {
    return item.IsDeactivated();
}

bool ItemsManager::IsItemOutOfBounds(Vec2 position) const {
    return !_itemsBounds.Contains(position);
}

bool ItemsManager::IsItemInRange(const ItemBase& item, float range) const {
    return glm::distance(item.Position(), Vec2(_claw->Position())) <= range;
}

bool ItemsManager::IsItemCollisionIgnored(const RigidBody& collider) const {
    return _claw->IsCollisionIgnored(collider);
}

bool ItemsManager::IsItemPhysicsUpdatable(Vec3 position) const {
    return _claw->IsInsidePhysicsBounds(position);
}

bool ItemsManager::IsItemIgnoredByInventory(ItemType type) {
    return std::ranges::count(ignoredTypesByInventory, type) > 0;
}

// Must run after each change to `_items` or `_initialItemsCount`, as bubbles read the stored
// value. With 15 loose items of 20 it is 0.75.
void ItemsManager::UpdateFillPercentage() {
    // A level without loose items counts as empty.
    _fillPercentage =
        _initialItemsCount > 0 ? static_cast<float>(_items.size()) / static_cast<float>(_initialItemsCount) : 0;
}

} // namespace lumbrook::claw
