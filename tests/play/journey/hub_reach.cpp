/*
 * Turns a thing in the hub into a screen point that a finger can touch, swiping the camera over
 * first when the thing is too far to the side. Approach pans and then asks WayTo, which tries
 * points across the thing's screen rectangle until Reaches accepts one; Press and Carry hand that
 * point to the finger. The game runs on during a swipe and things may vanish meanwhile, so the
 * methods that pan hold a Ref and test it before they use the thing again.
 */
#include "tests/play/journey/hub_reach.hpp"

#include "engine/input/picking.hpp"
#include "engine/ui/inspection.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/world/input/input_manager.hpp"
#include "game/hub/world/objects/touch_kind.hpp"
#include "game/hub/world/occupancy/occupiable_object.hpp"
#include "game/hub/world/stage/camera_move.hpp"
#include "game/hub/world/stage/world_fade.hpp"
#include "tests/play/journey/finger.hpp"
#include "tests/play/journey/sight.hpp"

#include <array>

namespace journey {
namespace {

using namespace engine;
using namespace lumbrook::hub;

/// Within this share of the screen's width from its middle, a thing is in view.
constexpr float VIEW = 0.36F;
// Bounds PanTo, which would otherwise go on for as long as the thing stays out of view and the
// camera keeps moving.
constexpr int MOST_SWIPES = 6;
/// Shares of a thing's size, from its middle outwards.
constexpr std::array PROBES{0.0F, 0.17F, -0.17F, 0.34F, -0.34F};

/// What a touch there could reach, the nearest first.
std::vector<const Node*> ThingsUnder(Vec2 point, LayerMask layers) {
    std::array<RayHit, 20> buffer;
    std::vector<const Node*> things;
    const WorldFade& fade = *Find<WorldFade>();
    for (const RayHit& hit :
         Picking::RaycastAll(Camera::Main()->ScreenPointToRay(point), buffer, Picking::ANY_DISTANCE, layers)) {
        // A thing that the fade rules out is passed over, so it neither counts as touchable nor
        // hides what is behind it.
        if (fade.CanHit(hit.collider->GetNode())) {
            things.push_back(&hit.collider->GetNode());
        }
    }
    return things;
}

LayerMask TouchableLayers() {
    return MaskOf(touch::CHARS_LAYER) | MaskOf(touch::TOYS_LAYER) | MaskOf(touch::GIFT_BOX_LAYER);
}

/// Characters, capsules and food take a touch before whatever else is there.
bool Reaches(Vec2 point, const HubReach::Thing& thing) {
    // The thing need not be the nearest hit here, so one toy behind another still passes. Only the
    // characters' layer, looked at next, can block it.
    if (!Rect::FromCorners(ScreenAt(0, 0), ScreenAt(1, 1)).Contains(point) || IsUnderInterface(point) ||
        std::ranges::count(ThingsUnder(point, TouchableLayers()), &thing.GetNode()) == 0) {
        return false;
    }
    const std::vector<const Node*> inFront = ThingsUnder(point, MaskOf(touch::CHARS_LAYER));
    if (inFront.empty() || inFront.front() == &thing.GetNode()) {
        return true;
    }
    // A character in front is no obstacle if it occupies the very thing that is wanted. Anything
    // else in front on that layer has no such controller and blocks the touch.
    const auto* rider = inFront.front()->Get<CharControllerBase>();
    return rider && rider->GetOccupiedObjectByChar() == &thing;
}

/// A bare place in that half of the screen, from which a swipe pans.
std::optional<Vec2> FindBarePlace(float side) {
    // Works from the edge inwards: side 1 begins at 0.88 of the width and ends at 0.64, side -1
    // begins at 0.12 and ends at 0.36.
    for (const float x : {0.38F, 0.3F, 0.22F, 0.14F}) {
        for (const float y : {0.55F, 0.65F, 0.45F, 0.72F, 0.35F}) {
            const Vec2 point = ScreenAt(0.5F + side * x, y);
            if (!IsUnderInterface(point) && ThingsUnder(point, MaskOf(touch::CHARS_LAYER)).empty()) {
                return point;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Vec2> HubReach::WayTo(const Thing& thing) {
    const Vec2 middle = OnScreen(thing.GetCenterPosition());
    const Vec2 size = ui::FindScreenRect(thing.GetNode()).value_or(Rect{}).Size();
    // The middle comes first, then the rest of its row, then the other rows. On a thing 100 wide,
    // the columns lie 0, 17 and 34 from the middle on both sides.
    for (const float y : PROBES) {
        for (const float x : PROBES) {
            if (const Vec2 point = middle + size * Vec2(x, y); Reaches(point, thing)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Vec2> HubReach::Approach(const Thing& thing) {
    const Ref<const Thing> wanted = thing;
    PanTo(thing);
    return wanted ? WayTo(thing) : std::nullopt;
}

void HubReach::PanTo(const Thing& thing) {
    const Ref<const Thing> wanted = thing;
    const CameraMove& camera = *Find<CameraMove>();
    const float width = ScreenAt(1, 0).x;
    for (int swipe = 0; swipe < MOST_SWIPES && wanted && !camera.IsLocked(); ++swipe) {
        // On a screen 1000 wide, a thing at x = 950 has offset 0.45, which is beyond VIEW, so the
        // finger moves 315 to the left. The clamp stops a far thing from asking for more than half
        // a width, which keeps the end of the swipe on the screen: 0.64 - 0.5 is still 0.14.
        const float offset = OnScreen(thing.GetCenterPosition()).x / width - 0.5F;
        const std::optional<Vec2> start = std::abs(offset) > VIEW ? FindBarePlace(Sign(offset)) : std::nullopt;
        if (!start) {
            return;
        }
        const float before = camera.GetNode().Position().x;
        _finger.Swipe(*start, *start - Vec2(Clamp(offset * 0.7F, -0.5F, 0.5F) * width, 0));
        // If the camera did not move, another swipe is pointless. Approach still looks for a way
        // to the thing from here.
        if (wanted && camera.GetNode().Position().x == before) {
            return;
        }
    }
}

bool HubReach::Press(const Thing& thing) {
    const std::optional<Vec2> point = Approach(thing);
    if (point) {
        _finger.Press(*point);
    }
    return point.has_value();
}

bool HubReach::Carry(const Thing& thing, const Thing& goal) {
    const Ref<const Thing> carried = thing;
    const Ref<const Thing> target = goal;
    const InputManager& input = *Find<InputManager>();
    const std::optional<Vec2> point = Approach(thing);
    if (point) {
        // The distance still to go is worked out at each call, so it follows a moving camera or
        // goal. None means that there is nothing left to steer: a thing is gone or the drag has
        // ended. The callback refers to locals of this method and must not be kept after it
        // returns.
        _finger.Carry(*point, [&]() -> std::optional<Vec2> {
            if (!carried || !target || !input.IsDragging()) {
                return std::nullopt;
            }
            return OnScreen(target->GetCenterPosition()) - OnScreen(carried->GetCenterPosition());
        });
    }
    return point.has_value();
}

} // namespace journey
