/*
 * Keeps the counter stocked from the saved food inventory and turns eaten food into energy.
 * UpdateFoodItems expands the inventory into a shuffled queue and fills the places from its front.
 * A food then leaves either by being dragged onto a character or by a character taking a seat.
 * Both ways go through Consume, which spends one unit of the inventory and refills the place from
 * the queue, so that counter and queue together keep matching the saved amount. Init has to come
 * first, since it sets the pointers that the other methods dereference.
 */
#include "game/hub/world/food/feeding_station_base.hpp"

#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/ui/tutorials/tutorials_manager.hpp"
#include "game/hub/world/energy/energy_accumulation_data_holder.hpp"
#include "game/hub/world/energy/energy_update_handler.hpp"
#include "game/hub/world/food/food_item.hpp"
#include "game/hub/world/food/food_items_data.hpp"
#include "game/hub/world/food/seat_spot.hpp"
#include "game/hub/world/input/drag/food_drag_module.hpp"
#include "game/hub/world/occupancy/occupiable_objects_helper.hpp"
#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

namespace {

// Counts shown foods, so one in the player's hand is included.
constexpr int MIN_FOOD_FOR_AUTO_OCCUPANCY = 3;
constexpr float ENERGY_TRAIL_SCALE = 0.28F;
constexpr Seconds ENERGY_TRAIL_TIME = 0.4F;
/// Dragged food hovers a little nearer than a point this high, which puts it before the characters' faces.
constexpr float DRAG_HEIGHT = 1;
constexpr float DRAG_DEPTH_OFFSET = 0.25F;

} // namespace

FeedingStationBase::FeedingStationBase(const Definition& definition)
    : InteractableWorldObject(definition.object), _gameCamera(definition.gameCamera), _foodItems(definition.foodItems),
      _seats(definition.seats) {}

void FeedingStationBase::Init(const FoodItemsData& foodItemsData, HubAreaEffectManager& fxManager,
                              EnergyUpdateHandler& energyHandler, const HubSoundsPackData& hubSounds,
                              const CharacterSoundsPackData& characterSounds, TutorialsManager* tutorialsManager) {
    // The catalogue has to be set before UpdateFoodItems below, because SpriteOf reads it for each
    // food laid out.
    _foodItemsData = &foodItemsData;
    _fxManager = &fxManager;
    _hubSounds = &hubSounds;
    _tutorialsManager = tutorialsManager;
    UpdateFoodItems();
    for (SeatSpot* seat : _seats) {
        // The seats keep these callbacks and ask them anew each time, so the answers follow the
        // counter as it empties. They capture the station itself, which must outlive their use.
        seat->SetData([this] { return CanManuallyOccupyAnySeat(); }, [this] { return CanAutoOccupyAnySeat(); },
                      characterSounds);
    }
    _energyUpdateHandler = &energyHandler;
}

void FeedingStationBase::OnEnableManual(FoodDragModule& drags) {
    drags.FoodDragStarted.Subscribe(_wiring, std::bind_front(&FeedingStationBase::OnFoodDragStart, this));
    drags.FoodDragged.Subscribe(_wiring, std::bind_front(&FeedingStationBase::OnFoodDrag, this));
    drags.FoodDragEnded.Subscribe(_wiring, &FeedingStationBase::OnFoodDragStop);
    drags.FoodDragOverlapStarted.Subscribe(_wiring, &FeedingStationBase::OnFoodOverlapWithCharStart);
    drags.FoodDragOverlapEnded.Subscribe(_wiring, &FeedingStationBase::OnFoodOverlapWithCharEnd);
    drags.FoodDraggedOnChar.Subscribe(_wiring, std::bind_front(&FeedingStationBase::OnFoodEndDragOnChar, this));
    for (SeatSpot* seat : _seats) {
        seat->Occupied.Subscribe(_wiring, std::bind_front(&FeedingStationBase::HandleOccupiedSeat, this));
        seat->Unoccupied.Subscribe(_wiring, std::bind_front(&FeedingStationBase::HandleUnoccupiedSeat, this));
    }
}

void FeedingStationBase::OnDisableManual(FoodDragModule& /*foodDragModule*/) {
    // Every subscription to the module and to the seats is held by the one wiring lifetime.
    _wiring.Renew();
}

void FeedingStationBase::UpdateFoodItems() {
    FillAvailableFoodTypes();
    InitializeFoodItems();
    UpdateState();
}

void FeedingStationBase::FillAvailableFoodTypes() {
    std::vector<FoodTypes> foods;
    for (const IFoodData& food : lumbrook::HubData().GetInventoryFoods()) {
        // One entry for each unit: amounts of 3 and 2 give five entries, and an amount of 0 gives
        // none.
        foods.insert(foods.end(), static_cast<std::size_t>(food.TotalAmount()), food.FoodType());
    }
    Random::Shuffle(foods);
    _availableFoodTypes.assign(foods.begin(), foods.end());
}

// With six units and four places, four are laid out and two stay queued; with two units, the last
// two places are disabled.
void FeedingStationBase::InitializeFoodItems() {
    for (FoodItem* item : _foodItems) {
        if (_availableFoodTypes.empty()) {
            item->Disable();
            continue;
        }
        const FoodTypes food = _availableFoodTypes.front();
        _availableFoodTypes.pop_front();
        item->Init(food, SpriteOf(food));
    }
}

// Refills a single place after its food was eaten. It needs Reinitialize rather than Init, because
// a dragged food is still away from its place and the next one would otherwise drop in from there.
void FeedingStationBase::TryReinitializeFoodItem(FoodItem& item) {
    if (_availableFoodTypes.empty()) {
        item.Disable();
        return;
    }
    const FoodTypes food = _availableFoodTypes.front();
    _availableFoodTypes.pop_front();
    item.Reinitialize(food, SpriteOf(food));
}

Sprite FeedingStationBase::SpriteOf(FoodTypes food) const {
    // A food without a catalogue row makes at() throw std::out_of_range.
    return Sprite(_foodItemsData->FoodMap().at(food).Sprite());
}

void FeedingStationBase::OccupyStation(CharControllerBase& character) {
    const auto freeSeat = std::ranges::find_if_not(_seats, &SeatSpot::IsOccupied);
    FoodItem* item = FirstReadyItem();
    // The last food may have gone while the character was held over the station, and the seats with it.
    if (!item) {
        return;
    }
    if (freeSeat != _seats.end()) {
        OccupiableObjectsHelper::HandleObjectOccupationByChar(character, **freeSeat, false);
        return;
    }
    character.SetPosToNearestWalkableCell(character.Position());
    character.OnFoodHoverEnd();
    // Reuses the end of a drag, so the food is eaten, taken from the inventory and replaced as if
    // the player had dropped it on the character.
    OnFoodEndDragOnChar(*item, character);
}

bool FeedingStationBase::CanManuallyOccupyAnySeat() const {
    return FirstReadyItem() != nullptr;
}

// With three foods shown and one of them being dragged, this still holds; with two shown it does
// not, though a player may still seat a character by hand.
bool FeedingStationBase::CanAutoOccupyAnySeat() const {
    return ShownFoodCount() >= MIN_FOOD_FOR_AUTO_OCCUPANCY && CanManuallyOccupyAnySeat();
}

int FeedingStationBase::ShownFoodCount() const {
    return static_cast<int>(std::ranges::count_if(_foodItems, &FoodItem::IsShown));
}

// Null when each place is empty or its food is being dragged.
FoodItem* FeedingStationBase::FirstReadyItem() const {
    const auto found = std::ranges::find_if(_foodItems, &FoodItem::IsReady);
    return found == _foodItems.end() ? nullptr : *found;
}

void FeedingStationBase::ShowStationHint() {
    // A punch swings around the scale it starts from, so an unfinished one is stopped and the
    // scale reset first; otherwise repeated hints could leave the station at the wrong size.
    tween::Kill(ScalableTransform());
    ScalableTransform().SetLocalScale(1);
    tween::PunchScale(ScalableTransform(), Vec3(0.1F), 0.5F, 5, 1);
}

void FeedingStationBase::OnScaleDownAnimationComplete() {
    // A food in the player's hand stays there: putting it back would pull it out from under the finger.
    for (FoodItem* item : _foodItems) {
        if (item->IsReady()) {
            item->ResetPosition();
        }
    }
}

void FeedingStationBase::HandleOccupiedSeat(CharControllerBase& character) {
    // Searches from the back: with all four places ready, the fourth is taken. If none is ready,
    // the character is seated without being given a food.
    const auto last = std::find_if(_foodItems.rbegin(), _foodItems.rend(), std::mem_fn(&FoodItem::IsReady));
    if (last != _foodItems.rend()) {
        // The type is read before Consume, which may put another food in this place. UpdateState
        // is left until the seat is vacated.
        character.EatFoodWithoutStateChange((*last)->Type(), true);
        Consume(**last, character);
        if (_tutorialsManager) {
            _tutorialsManager->OnCharEatFood();
        }
    }
}

void FeedingStationBase::OnFoodDragStart(FoodItem& item) {
    PlaySound(HubSound::Tap, *_hubSounds, item.GetCenterPosition());
    item.ResetPosition();
    // From this frame on, or a seated character could eat it out of the player's hand.
    item.SetDraggingState();
    for (FoodItem* other : _foodItems) {
        if (other != &item) {
            other->PlayShakeAnimation();
        }
    }
}

void FeedingStationBase::OnFoodDragStop(FoodItem& item) {
    // This also makes the food ready at once, so a seated character may take it while it is still
    // gliding back.
    item.ReturnToInitialPosition();
}

void FeedingStationBase::OnFoodOverlapWithCharStart(FoodItem& /*item*/, CharControllerBase& character) {
    character.OnFoodHoverBegin();
}

void FeedingStationBase::OnFoodOverlapWithCharEnd(FoodItem& /*item*/, CharControllerBase& character) {
    character.OnFoodHoverEnd();
}

void FeedingStationBase::HandleUnoccupiedSeat() {
    UpdateState();
}

void FeedingStationBase::OnFoodDrag(FoodItem& item, Vec2 screenPosition) {
    // Only x and z of the food count here; its height is replaced by the fixed one, and the result
    // is brought nearer by the offset. A depth of 12 becomes 11.75, and the finger's screen point
    // is then projected back into the world at that depth.
    const Vec3 position = item.GetNode().Position();
    const float depth = _gameCamera.WorldToScreen({position.x, DRAG_HEIGHT, position.z}).z - DRAG_DEPTH_OFFSET;
    item.GetNode().SetPosition(_gameCamera.ScreenToWorld({screenPosition, depth}));
}

void FeedingStationBase::OnFoodEndDragOnChar(FoodItem& item, CharControllerBase& character) {
    character.EatFood(item.Type(), false);
    Consume(item, character);
    // Consume may have emptied the place, so the state is brought up to date after it.
    UpdateState();
}

// The refill comes last because it can change the item's type, which the trail and the inventory
// still need. From six units, four shown and two queued, one meal leaves four shown and one
// queued, matching the five saved.
void FeedingStationBase::Consume(FoodItem& item, const CharControllerBase& eater) {
    SpawnEnergyTrail(item.Type(), eater.GetCenterPosition());
    lumbrook::HubData().RemoveFoodFromInventory(item.Type(), 1);
    TryReinitializeFoodItem(item);
}

void FeedingStationBase::SpawnEnergyTrail(FoodTypes food, Vec3 start) {
    // At full energy the food is still used up, but it gives neither trail nor charge.
    if (_energyUpdateHandler->HasReachedMaxEnergy()) {
        return;
    }
    const float energy = _energyUpdateHandler->EnergyAccumulationData().ChargeRatesByFood().at(food);
    // The energy is captured by value, since the trail may run this after the function has
    // returned. The open parameter list lets the same lambda serve as the trail's callback and be
    // called directly below.
    const auto charge = [this, energy](auto...) { _energyUpdateHandler->UpdateBatteryStatus(energy); };
    if (int trail = -1; _fxManager->TryGetAvailableTrail(trail)) {
        _fxManager->SpawnTrail(trail, ENERGY_TRAIL_SCALE, start, false, ENERGY_TRAIL_TIME, 0, charge);
    } else {
        // With no trail free, the energy is credited right away instead of being lost.
        charge();
    }
}

} // namespace lumbrook::hub
