/*
 * Answers questions about the screen from the live scene, the interface and the camera. Nothing is
 * remembered between calls, so an answer holds for the moment of asking and must be sought again
 * once the game has moved on.
 */
#include "tests/play/journey/sight.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/events/hit_test.hpp"
#include "engine/ui/inspection.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tools/drive/scene_query.hpp"

#include <algorithm>

namespace journey {

using namespace engine;

double Now() {
    return Time::RealNow();
}

bool IsShown(std::string_view name) {
    return !drive::FindNodes(name).empty();
}

bool CanPress(std::string_view name) {
    const Node* node = drive::FindNode(name);
    // Being in the scene is not enough: the node must also be among the present touch targets.
    return node && std::ranges::count(ui::FindTouchTargets(), node, &ui::TouchTarget::node) > 0;
}

bool IsPointedAt(std::string_view name) {
    const Node* hand = drive::FindNode("UIHint");
    // Each step yields nothing if the one before it did, so a missing hand, button or fingertip
    // ends in false. A button that is found must have a screen rectangle.
    const Node* button = hand ? drive::FindNode(name) : nullptr;
    const std::optional<Vec2> fingertip = button ? drive::TouchPoint(*hand) : std::nullopt;
    return fingertip && ui::FindScreenRect(*button)->Contains(*fingertip);
}

Vec2 OnScreen(Vec3 world) {
    return Camera::Main()->WorldToScreen(world);
}

Vec2 ScreenAt(float x, float y) {
    return Screen::Size() * Vec2(x, y);
}

bool IsUnderInterface(Vec2 point) {
    const Node* hit = ui::HitTest(point).node.Get();
    // A hit on a node without a RectTransform belongs to the world and does not count as
    // interface.
    return hit && hit->Get<ui::RectTransform>();
}

} // namespace journey
