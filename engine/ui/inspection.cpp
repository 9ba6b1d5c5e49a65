/*
 * Answers from outside what a node shows and where it can be touched: its rectangle on the screen,
 * its text, and the points at which a touch reaches it. FindTouchTargets walks the scene and the
 * persistent tree, and tries each node that has a handler with the same HitTest that real touches
 * use, so covered nodes are left out.
 */
#include "engine/ui/inspection.hpp"

#include "engine/core/screen.hpp"
#include "engine/input/collider.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/text/world_text.hpp"
#include "engine/ui/events/hit_test.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/screen_space.hpp"

namespace engine::ui {
namespace {

/// Where a rectangle is tried, as fractions of its size: its middle may be covered while its rim is not.
constexpr Vec2 PROBES[] = {{0.5f, 0.5f}, {0.1f, 0.5f}, {0.9f, 0.5f}, {0.5f, 0.1f}, {0.5f, 0.9f}};

// Hover handlers do not count, so a node that has nothing else is no target.
Node* NearestHandler(Node* node) {
    while (node && !node->Get<PressHandler>() && !node->Get<ClickHandler>() && !node->Get<DragHandler>()) {
        node = node->Parent();
    }
    return node;
}

std::optional<Vec2> FindWayIn(Node& node) {
    const auto rect = FindScreenRect(node);
    // Clipped to the screen before it is probed: a rectangle from -100 to 100 across shows 0 to
    // 100, so its middle is tried at 50.
    const Rect shown = rect.value_or(Rect{}).Intersection(Rect::FromCorners({0, 0}, Screen::Size()));
    for (const Vec2 probe : PROBES) {
        const Vec2 point = shown.Min() + shown.Size() * probe;
        // The touch has to lead back to this very node. A hit on a child without handlers does,
        // but a child with its own handler takes the touch for itself.
        if (!shown.IsEmpty() && NearestHandler(HitTest(point).node.Get()) == &node) {
            return point;
        }
    }
    return std::nullopt;
}

void CollectTargets(Node& node, std::vector<TouchTarget>& targets) {
    if (!node.IsActiveSelf()) {
        return;
    }
    // True only for a node that has a handler itself, which spares the others the hit tests.
    if (const auto point = NearestHandler(&node) == &node ? FindWayIn(node) : std::nullopt) {
        targets.push_back({&node, *point});
    }
    for (Node* child : node.Children()) {
        CollectTargets(*child, targets);
    }
}

} // namespace

std::optional<Rect> FindScreenRect(const Node& node) {
    if (const auto* rect = node.Get<RectTransform>()) {
        return ScreenRectOf(*rect);
    }
    if (const auto* collider = node.Get<Collider>()) {
        // These bounds are in world space already, so they go with the scene root, whereas a
        // renderer's local bounds go with its own node.
        return ScreenRectOf(Scenes::Root(), collider->WorldBounds());
    }
    const auto* renderer = node.Get<Renderer>();
    const auto bounds = renderer ? renderer->LocalBounds() : std::nullopt;
    return bounds ? std::optional(ScreenRectOf(node, *bounds)) : std::nullopt;
}

std::optional<std::string> FindText(const Node& node) {
    if (const auto* text = node.Get<Text>()) {
        return text->Block().PlainText();
    }
    const auto* text = node.Get<WorldText>();
    return text ? std::optional(text->Block().PlainText()) : std::nullopt;
}

std::vector<TouchTarget> FindTouchTargets() {
    std::vector<TouchTarget> targets;
    CollectTargets(Scenes::Root(), targets);
    CollectTargets(Scenes::PersistentRoot(), targets);
    return targets;
}

} // namespace engine::ui
