/*
 * Finds what a screen point touches by trying the canvases in the reverse of their drawing order,
 * then the world. Canvases that are inactive, or within a group that lets touches through, are
 * dropped first. The rest are sorted by DrawingRank, and CanvasProbe walks each tree until a
 * graphic takes the point. The main camera's raycast comes last, so any such graphic wins over a
 * collider.
 */
#include "engine/ui/events/hit_test.hpp"

#include "engine/input/picking.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphics/graphic.hpp"
#include "engine/ui/graphics/mask.hpp"

#include <ranges>

namespace engine::ui {
namespace {

/// Searches the tree beneath one canvas, from what is drawn last to what is drawn first.
struct CanvasProbe {
    const Canvas& canvas;
    Vec2 screen;

    std::optional<Vec2> PointIn(const RectTransform& rect, float margin = 0) const {
        const auto local = canvas.ScreenToLocal(rect.GetNode(), screen);
        // A negative inset grows the rectangle: with a margin of 10, a point 5 units outside still
        // counts.
        return local && Edges(-margin).Inset(rect.LocalRect()).Contains(*local) ? local : std::nullopt;
    }

    PointerHit Search(Node& node) const {
        const auto* mask = node.Get<Mask>();
        // Outside an enabled mask the whole branch is out of reach, including the graphic on the
        // mask's own node.
        if (mask && mask->IsEnabled() && !PointIn(mask->GetRect())) {
            return {};
        }
        // Later children are drawn over earlier ones, and children over their parent, so the
        // search runs backwards and tries the node's own graphic last.
        for (int index = node.ChildCount() - 1; index >= 0; --index) {
            Node& child = node.Child(index);
            const auto* group = child.Get<CanvasGroup>();
            // A nested canvas is left out because it has its own drawing rank and HitTest searches
            // it separately.
            if (child.IsActiveSelf() && !child.Get<Canvas>() && (!group || group->BlocksTouches())) {
                if (PointerHit hit = Search(child); hit.IsValid()) {
                    return hit;
                }
            }
        }
        const auto* graphic = node.Get<Graphic>();
        if (graphic && graphic->IsEnabled() && graphic->BlocksTouches()) {
            if (const auto local = PointIn(graphic->GetRect(), graphic->TouchMargin())) {
                return {.node = node, .worldPosition = node.LocalToWorld({*local, 0})};
            }
        }
        return {};
    }
};

auto DrawingRank(const Canvas* canvas) {
    const Camera* camera = canvas->GetCamera();
    const float depth = camera ? camera->WorldToScreen(canvas->Root().GetNode().Position()).z : 0;
    // Compared from left to right, so overlay canvases rank above the others whatever their layer.
    // Depth only breaks ties: 5 and 8 become -5 and -8, which puts the nearer canvas later and has
    // it tried first.
    return std::tuple(canvas->IsOverlay(), canvas->SortingLayer(), canvas->SortingOrder(), -depth);
}

PointerHit HitWorld(Vec2 screen) {
    const Camera* camera = Camera::Main();
    if (!camera || !camera->SendsPointerEvents()) {
        return {};
    }
    const auto hit = Picking::Raycast(camera->ScreenPointToRay(screen));
    return hit ? PointerHit{hit->collider->GetNode(), hit->point, true} : PointerHit{};
}

} // namespace

PointerHit HitTest(Vec2 screen) {
    std::vector<Canvas*> canvases = Canvas::All();
    std::erase_if(canvases, [](const Canvas* canvas) {
        return !canvas->IsActiveAndEnabled() || !CanvasGroup::BlocksTouchesAt(canvas->GetNode());
    });
    std::ranges::stable_sort(canvases, {}, DrawingRank);
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (PointerHit hit = CanvasProbe{*canvas, screen}.Search(canvas->GetNode()); hit.IsValid()) {
            return hit;
        }
    }
    return HitWorld(screen);
}

} // namespace engine::ui
