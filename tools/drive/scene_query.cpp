/*
 * Finds nodes of the running scene by name or path, works out where on the screen to touch them,
 * and prints the tree as text. Searches and listings walk the scene's root first and the
 * persistent root second, skipping inactive and hidden branches. Touch targets reported by the UI
 * come first when a point is chosen, and geometry clipped to the screen is the fallback. Nothing
 * is cached between calls, so each answer reflects the scene at that moment.
 */
#include "tools/drive/scene_query.hpp"

#include "engine/core/screen.hpp"
#include "engine/core/strings.hpp"
#include "engine/input/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/inspection.hpp"

namespace drive {
namespace {

using engine::Node;
using engine::Scenes;
using engine::Vec2;

// Visits a parent before its children, which gives results their tree order. An inactive or hidden
// node cuts off its whole subtree, even children that would pass the test themselves.
template <class Visit>
void VisitActive(Node& node, const Visit& visit, int depth = 0) {
    if (node.IsActiveInScene() && !node.IsHidden()) {
        visit(node, depth);
        for (int i = 0; i < node.ChildCount(); ++i) {
            VisitActive(node.Child(i), visit, depth + 1);
        }
    }
}

// Matches from the right, one node per step up the tree. For "Panel/Button", a node "Button"
// leaves "Panel/", and its parent must then match "Panel". For "BigButton" the same node leaves
// "Big", which has no slash at its end, so it fails.
bool PathEndsIn(const Node& node, std::string_view path) {
    // A node may be named by a path of its own, such as the layout that it was made from; its last part names it too.
    std::string_view name = node.Name();
    if (!path.ends_with(name)) {
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the name stays whole.
        name = name.substr(name.rfind('/') + 1);
    }
    if (!path.ends_with(name)) {
        return false;
    }
    path.remove_suffix(name.size());
    return path.empty() ||
           (path.ends_with('/') && node.Parent() && PathEndsIn(*node.Parent(), path.substr(0, path.size() - 1)));
}

engine::Rect WholeScreen() {
    return engine::Rect::FromCorners({0, 0}, engine::Screen::Size());
}

std::optional<Vec2> OnScreen(engine::Vec3 world) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    const Vec2 point(camera->WorldToScreen(world));
    return WholeScreen().Contains(point) ? std::optional(point) : std::nullopt;
}

// Compares nodes by address, so a target on a child or parent does not count for this node.
std::optional<Vec2> ReachablePoint(const Node& node, const std::vector<engine::ui::TouchTarget>& targets) {
    const auto found = std::ranges::find(targets, &node, &engine::ui::TouchTarget::node);
    return found == targets.end() ? std::nullopt : std::optional(found->point);
}

// The node's own collider settles the matter: if its centre is off the screen, no other source is
// tried.
std::optional<Vec2> VisibleMiddle(const Node& node) {
    if (const auto* collider = node.Get<engine::Collider>()) {
        return OnScreen(collider->WorldBounds().Center());
    }
    if (const std::optional<engine::Rect> rect = engine::ui::FindScreenRect(node)) {
        // Clipping first keeps the point on the visible part: a widget from x = -100 to 100 gives
        // x = 50, not 0.
        const engine::Rect visible = rect->Intersection(WholeScreen());
        return visible.IsEmpty() ? std::nullopt : std::optional(visible.Center());
    }
    const auto* inner = node.GetInChildren<engine::Collider>();
    return OnScreen(inner ? inner->WorldBounds().Center() : node.Position());
}

} // namespace

std::vector<Node*> FindNodes(std::string_view name) {
    const std::size_t mark = name.rfind('#');
    // "Slot#2" gives ordinal 2 and the name "Slot". If no positive number follows the mark, the
    // ordinal is 0 and the "#" stays part of the name.
    const int ordinal = mark == std::string_view::npos ? 0 : engine::ParseInt(name.substr(mark + 1)).value_or(0);
    name = ordinal > 0 ? name.substr(0, mark) : name;
    std::vector<Node*> found;
    for (Node* root : {&Scenes::Root(), &Scenes::PersistentRoot()}) {
        VisitActive(*root, [&](Node& node, int) {
            if (PathEndsIn(node, name)) {
                found.push_back(&node);
            }
        });
    }
    if (ordinal > 0) {
        // Ordinals count from 1 across both trees together; one past the last match gives an empty
        // list.
        return ordinal <= std::ssize(found) ? std::vector{found[ordinal - 1]} : std::vector<Node*>{};
    }
    return found;
}

Node* FindNode(std::string_view name) {
    const std::vector<Node*> found = FindNodes(name);
    if (found.size() < 2) {
        return found.empty() ? nullptr : found.front();
    }
    const auto targets = engine::ui::FindTouchTargets();
    // The lowest rank wins, and min_element keeps the first of equals, so ranks 2, 1, 1 pick the
    // second node.
    return *std::ranges::min_element(found, {}, [&targets](const Node* node) {
        return ReachablePoint(*node, targets) ? 0 : (VisibleMiddle(*node) ? 1 : 2);
    });
}

std::string TextOf(std::string_view name) {
    std::optional<std::string> text;
    if (Node* root = FindNode(name)) {
        // The walk goes on after a hit, but the first text found is kept, even if it is an empty
        // string.
        VisitActive(*root, [&text](const Node& node, int) { text = text ? text : engine::ui::FindText(node); });
    }
    return text.value_or("");
}

std::optional<Vec2> TouchPoint(const Node& node) {
    const std::optional<Vec2> reachable = ReachablePoint(node, engine::ui::FindTouchTargets());
    return reachable ? reachable : VisibleMiddle(node);
}

std::vector<Vec2> TouchablePoints() {
    std::vector<Vec2> points;
    for (const engine::ui::TouchTarget& target : engine::ui::FindTouchTargets()) {
        points.push_back(target.point);
    }
    for (const engine::Collider* collider : engine::Collider::All()) {
        if (const auto point =
                collider->IsActiveAndEnabled() ? OnScreen(collider->WorldBounds().Center()) : std::nullopt) {
            points.push_back(*point);
        }
    }
    return points;
}

std::string DescribeTree() {
    return DescribeTree(Scenes::Root()) + DescribeTree(Scenes::PersistentRoot());
}

std::string DescribeTree(const Node& root) {
    std::string lines;
    const auto describe = [&lines](const Node& node, int depth) {
        // Pads an empty string to twice the depth, so depth 2 is indented by four spaces.
        lines += fmt::format("{:{}}{}", "", depth * 2, node.Name());
        if (const auto rect = engine::ui::FindScreenRect(node)) {
            lines += fmt::format(" [{:.0f},{:.0f} {:.0f}x{:.0f}]", rect->x, rect->y, rect->width, rect->height);
        }
        if (const auto text = engine::ui::FindText(node)) {
            // Line breaks are written as a visible \n to keep each node on one line.
            lines += fmt::format(" \"{}\"", engine::ReplaceAll(*text, "\n", "\\n"));
        }
        lines += '\n';
    };
    // VisitActive takes a mutable node, hence the cast; describe only reads it.
    VisitActive(const_cast<Node&>(root), describe);
    return lines;
}

} // namespace drive
