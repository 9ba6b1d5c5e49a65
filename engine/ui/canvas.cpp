/*
 * Fits canvases to the screen or a camera, converts points between screen and canvas, and draws
 * the nodes beneath a canvas. Mode, camera and scale are always read from the outermost canvas, so
 * a nested one contributes only its place in the sorting and its own part of the tree. Drawing
 * starts in `Emit`, which hands the tree to a `TreePainter`; this goes depth first, carrying the
 * opacity down as an argument and the innermost mask as state.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/mask.hpp"

namespace engine::ui {
namespace {

/// Never freed: canvases may outlive the other statics.
std::vector<Canvas*>& Registry() {
    static auto& canvases = *new std::vector<Canvas*>;
    return canvases;
}

/// Walks the tree beneath a canvas and draws it.
class TreePainter {
public:
    explicit TreePainter(DrawList& list) : _list(list) {}

    void Draw(const Node& node, float alpha) {
        // Opacities multiply on the way down, so nothing beneath a fully transparent node could
        // show either.
        if (alpha <= 0) {
            return;
        }
        const auto* mask = node.Get<Mask>();
        mask = mask && mask->IsEnabled() ? mask : nullptr;
        // A `HiddenImage` mask lends only its shape: the node's own renderers are skipped, but its
        // children are still drawn.
        if (!mask || mask->Shape() != MaskShape::HiddenImage) {
            DrawRenderers(node, alpha);
        }
        if (!mask) {
            DrawChildren(node, alpha);
            return;
        }
        PushMask(*mask);
        // Masks nest, so the outer one is put back after the children. The single `PopClip`
        // matches whichever push `PushMask` chose.
        const Mask* outer = std::exchange(_mask, mask);
        DrawChildren(node, alpha);
        _mask = outer;
        _list.PopClip();
    }

private:
    void DrawRenderers(const Node& node, float alpha) {
        // Set anew for each node, because the list still holds the opacity of the last node drawn,
        // perhaps one deep in a sibling's branch.
        _list.SetAlpha(alpha);
        for (const auto& component : node.Components()) {
            auto* renderer = dynamic_cast<Renderer*>(component.get());
            // Passing over renderers that draw descendants leaves out the canvas being painted,
            // which sits on the first node visited and would otherwise start itself again.
            if (renderer && renderer->IsEnabled() && !renderer->DrawsDescendants() && !IsMaskedOut(*renderer)) {
                renderer->Draw(_list);
            }
        }
    }

    void DrawChildren(const Node& node, float alpha) {
        for (int index = 0; index < node.ChildCount(); ++index) {
            const Node& child = node.Child(index);
            // A child with a canvas of its own is left out with all beneath it, since that canvas
            // is sorted and drawn separately.
            if (child.IsActiveSelf() && !child.Get<Canvas>()) {
                const auto* group = child.Get<CanvasGroup>();
                Draw(child, group ? alpha * group->Alpha() : alpha);
            }
        }
    }

    void PushMask(const Mask& mask) {
        // The clip shapes below are given in the mask's own space, so its transform must be set
        // first.
        _list.SetTransform(mask.GetNode().WorldMatrix());
        const auto* image = mask.Shape() == MaskShape::Rectangle ? nullptr : mask.GetNode().Get<Image>();
        // An image mask whose image is absent or has no sprite falls back to clipping by the
        // rectangle.
        if (image && image->GetSprite()) {
            _list.PushMask(image->GetTexture(), image->BuildMesh());
        } else {
            _list.PushClip(mask.GetRect().LocalRect().Min(), mask.GetRect().LocalRect().Max());
        }
    }

    /// Spares a long list the work of cutting away all its hidden rows.
    bool IsMaskedOut(const Renderer& renderer) const {
        // Only the innermost mask is tested. A renderer that reports no bounds counts as visible
        // and is left to the clipping.
        const auto bounds = _mask ? renderer.LocalBounds() : std::nullopt;
        if (!bounds) {
            return false;
        }
        // Brings the bounds from the renderer's space into the mask's, where the window is a plain
        // rectangle. If that spans 0 to 600 in height, a row whose top is at -20 is skipped, while
        // one that reaches in even partly is drawn.
        const Bounds inMask =
            bounds->Transformed(glm::inverse(_mask->GetNode().WorldMatrix()) * renderer.GetNode().WorldMatrix());
        const Rect window = _mask->GetRect().LocalRect();
        return inMask.max.x < window.x || inMask.max.y < window.y || inMask.min.x > window.Max().x ||
               inMask.min.y > window.Max().y;
    }

    DrawList& _list;
    // The innermost mask around the nodes being drawn, or null outside any.
    const Mask* _mask = nullptr;
};

} // namespace

Canvas::Canvas(RenderMode mode, Camera* camera, float planeDistance)
    : _mode(mode), _camera(camera), _planeDistance(planeDistance) {
    Registry().push_back(this);
    Refit();
}

Canvas::~Canvas() {
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

const Canvas& Canvas::Root() const {
    const Node* parent = GetNode().Parent();
    // The search starts at the parent because `GetInParents` also looks at the node it is called
    // on and would find this canvas.
    const Canvas* outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

Camera* Canvas::GetCamera() const {
    const Canvas& root = Root();
    if (root._mode == RenderMode::Overlay) {
        return nullptr;
    }
    return root._camera ? root._camera.Get() : Camera::Main();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Root().GetNode().Get<CanvasScaler>();
    return scaler && Mode() != RenderMode::World ? scaler->ScaleFactor() : 1;
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    const Camera* camera = GetCamera();
    return Vec2(camera ? camera->WorldToScreen(world) : world);
}

std::optional<Vec2> Canvas::ScreenToLocal(const Node& node, Vec2 screen) const {
    const Camera* camera = GetCamera();
    const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray{.origin = {screen, 0}};
    // Solves position + x * right + y * up = origin + distance * direction.
    const Mat4& world = node.WorldMatrix();
    // Negating the direction brings the unknown distance to the left side, so the columns match
    // the unknowns x, y and distance.
    const glm::mat3 axes{Vec3(world[0]), Vec3(world[1]), -ray.direction};
    // Zero means that the ray runs along the plane or that the node is scaled flat, so there is no
    // single point to return.
    if (glm::determinant(axes) == 0) {
        return std::nullopt;
    }
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(world[3]));
    // A negative distance puts the plane behind the camera. An overlay has no such side, so any
    // distance is accepted there.
    return camera && solution.z < 0 ? std::nullopt : std::optional(Vec2(solution));
}

void Canvas::Refit() {
    // A world canvas keeps the placement of its node, and a nested one follows its parent's
    // rectangle.
    if (_mode == RenderMode::World || &Root() != this) {
        return;
    }
    Node& node = GetNode();
    const Camera* camera = GetCamera();
    const Vec2 size = Screen::Size() / ScaleFactor();
    const float worldHeight = camera ? camera->ViewSizeAt(_planeDistance).y : Screen::Size().y;
    const Vec3 outerScale = node.Parent() ? node.Parent()->WorldScale() : Vec3(1);
    // The scale makes the canvas's height cover `worldHeight`, whatever the parent's scale. For an
    // overlay on a screen of 3840 by 2160 with a factor of 2, the size is 1920 by 1080 and the
    // scale 2160 / 1080 = 2.
    node.SetLocalScale(worldHeight / size.y / outerScale);
    if (camera) {
        node.SetPosition(camera->GetNode().Position() + camera->GetNode().Forward() * _planeDistance);
        node.SetRotation(camera->GetNode().Rotation());
    } else {
        // An overlay's world units are pixels, so half the screen size is its center.
        node.SetPosition({Screen::Size() / 2.f, 0});
    }
    if (size != GetRect().Size()) {
        GetRect().SetSize(size);
    }
}

void Canvas::Emit(DrawList& list) {
    const float outerAlpha = list.Alpha();
    // The starting opacity has to be looked up, since the walk itself reads only the groups of
    // child nodes and would miss one on the canvas's own node.
    TreePainter(list).Draw(GetNode(), CanvasGroup::AlphaAt(GetNode()));
    list.SetAlpha(outerAlpha);
}

} // namespace engine::ui
