/*
 * Builds the scene nodes of a feeding station and reports the ground its stools take.
 * BuildFeedingStation assembles the stall, blinds, plates, foods and seats, collects the foods and
 * seats in a definition, and hands that to the station component at the end. FoodSeatsData works
 * from the same area plan and seat offset, so the reserved ground moves along with the stools.
 */
#include "game/hub/world/food/feeding_station_layout.hpp"

#include "game/hub/world/food/feeding_station.hpp"
#include "game/hub/world/food/food_item.hpp"
#include "game/hub/world/food/seat_spot.hpp"
#include "game/hub/world/objects/touch_kind.hpp"
#include "game/hub/world/props/props_layout.hpp"
#include "game/hub/world/stage/area_plan.hpp"
#include "game/hub/world/stage/stage.hpp"
#include <fmt/core.h>

namespace lumbrook::hub {

using namespace engine;

namespace {

// Evenly spaced by 1.04 around the station's middle. Each entry yields one plate and one food, so
// the length of this array sets the number of places.
constexpr std::array PLACES_X{-1.56F, -0.52F, 0.52F, 1.56F};
constexpr float COUNTER_HEIGHT = 1.06F;
/// From the station to each of its stools.
constexpr Vec2 SEAT_OFFSET{1.5F, -1.7F};

// Each level of the node chain carries its own motion, so they can overlap: the outer node drops
// and is dragged, the visual swells under a touch, the pivot shakes, and the picture holds the
// scale that fits its sprite. The node is positioned before the component is added, because
// FoodItem records that position as its resting place. The counter is shared, so a landing food
// squashes all the places together.
FoodItem& BuildFoodItem(Node& counter, float x) {
    Node& node = counter.AddChild("Food", {x, 0.48F, -0.05F});
    Node& visual = node.AddChild("Visual");
    Node& pivot = visual.AddChild("Pivot");
    return node.Add<FoodItem>(FoodItem::Definition{.collider = AddTouchSphere(node, touch::FOOD, {0, 0}, 0.58F),
                                                   .scalableTransform = visual,
                                                   .rotationPivot = pivot,
                                                   .stretchedTransform = counter,
                                                   .spriteRenderer = AddSprite(pivot, "Picture", {})});
}

SeatSpot& BuildSeat(Node& parent, HubAreaType area, Vec2 place) {
    Node& node = stage::Stand(parent, "Seat", stage::OnGround(place));
    // Starts hidden, in step with a station that starts closed; SeatSpot::ToggleVisibility
    // activates the node.
    node.SetActive(false);
    Node& visual = AddSprite(node, "Stool", {.sprite = PropSprite("stool", area)}, {0, -0.12F, 0}).GetNode();
    // On the ground, a little nearer than the stool, so that the sitter is drawn over it.
    Node& target = node.AddChild("Target", {0, -0.14F, -0.14F});
    return node.Add<SeatSpot>(
        OccupiableDefinition{.object = {AddTouchSphere(node, touch::OCCUPIABLE_OBJECT, {0, 0.1F}, 0.75F), visual},
                             .entries = {{.target = &target}}});
}

} // namespace

FeedingStation& BuildFeedingStation(Node& parent, HubAreaType area, const Camera& camera) {
    const Vec2 place = PlanOf(area).feedingStation;
    Node& node = stage::Stand(parent, "FeedingStation", stage::OnGround(place));
    Node& visual = node.AddChild("Visual");

    // The food stays outside the stall's sorting group, so that it can be dragged in front of characters.
    Node& stall = visual.AddChild("Stall");
    AddSprite(stall, "Back", {.sprite = PropSprite("stall_back", area)});
    Node& blinds =
        AddSprite(stall, "Blinds", {.sprite = PropSprite("stall_blinds", area), .order = 3}, {0, COUNTER_HEIGHT, 0})
            .GetNode();
    AddSprite(stall, "Front", {.sprite = PropSprite("stall_front", area), .order = 4});

    // The seats hang from the parent rather than the station's node, so they don't swell with it
    // when it is touched. Multiplying by (-1, 1) mirrors the offset, which puts the stools at x
    // -1.5 and 1.5 from the station.
    FeedingStation::Definition station{.object = {AddTouchBox(node, touch::FEEDING_STATION, {0, 1.7F}, {4.7F, 3.8F}),
                                                  visual,
                                                  {&stall.Add<SortingGroup>()}},
                                       .gameCamera = camera,
                                       .foodItems = {},
                                       .seats = {&BuildSeat(parent, area, place + SEAT_OFFSET * Vec2(-1, 1)),
                                                 &BuildSeat(parent, area, place + SEAT_OFFSET)}};
    Node& counter = visual.AddChild("Counter", {0, COUNTER_HEIGHT, 0});
    for (const float x : PLACES_X) {
        // The plate belongs to the stall and adds the counter's height itself, ending at 1.13; the
        // food is placed relative to the counter node and ends at 1.54.
        AddSprite(stall, "Plate", {.sprite = "hub/props/plate", .order = 1}, {x, COUNTER_HEIGHT + 0.07F, 0});
        station.foodItems.push_back(&BuildFoodItem(counter, x));
    }
    // The blinds rise from 1.06 to 2.2 when raised. The component is added only now, as its base
    // class copies the list of foods on construction.
    return node.Add<FeedingStation>(station, blinds, Vec3(0, 2.2F, 0));
}

OccupiableObjectData FoodSeatsData(HubAreaType area) {
    const Footprint stools{.restrictedArea = {-2.4F, -0.6F, 4.8F, 1.2F}, .numberOfNonWalkableRows = 0};
    // The midpoint between the two stools, which lie 1.5 to either side of it, inside the area's
    // half width of 2.4.
    const Vec2 place = PlanOf(area).feedingStation + Vec2(0, SEAT_OFFSET.y);
    OccupiableObjectData data{.type = OccupiableObjectType::FoodSeats, .position = stage::OnGround(place)};
    data.SetFootprint(stools);
    return data;
}

} // namespace lumbrook::hub
