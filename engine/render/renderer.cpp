/*
 * Wraps a subclass's `Emit` in the node's transform, paint and water clip, and tests its local
 * bounds against camera views. `UpdateVisibility` compares that test with the last result and
 * raises an event only on a change.
 */
#include "engine/render/renderer.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"

#include <algorithm>

namespace engine {

Bounds Renderer::WorldBounds() const {
    return LocalBounds().value_or(Bounds{}).Transformed(GetNode().WorldMatrix());
}

bool Renderer::IsVisible() const {
    return IsActiveAndEnabled() && std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
               return camera->IsActiveAndEnabled() && IsInView(camera->WorldToClip());
           });
}

bool Renderer::IsInView(const Mat4& worldToClip) const {
    const std::optional<Bounds> bounds = LocalBounds();
    if (!bounds) {
        return true;
    }
    const Mat4 toClip = worldToClip * GetNode().WorldMatrix();
    const Vec4 center = toClip * Vec4(bounds->Center(), 1);
    const Vec3 extents = glm::abs(bounds->Extents());
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // A point is inside this clip plane when the result is not negative. Applied to a
            // matrix column, it tells how fast that value changes along one local axis.
            const auto inward = [&](const Vec4& clip) { return clip.w + side * clip[axis]; };
            const Vec3 slope(inward(toClip[0]), inward(toClip[1]), inward(toClip[2]));
            // This is the value at the box's innermost corner, so below 0 the whole box is
            // outside. A box that is beyond no single plane counts as in view, even if it just
            // misses a corner.
            if (inward(center) + glm::dot(glm::abs(slope), extents) < 0) {
                return false;
            }
        }
    }
    return true;
}

void Renderer::UpdateVisibility() {
    if (IsVisible() != _wasVisible) {
        // Changed before the event is raised, so a handler that calls this again does not raise it
        // twice.
        _wasVisible = !_wasVisible;
        (_wasVisible ? BecameVisible : BecameInvisible).Raise();
    }
}

void Renderer::Draw(DrawList& list) {
    const Mat4 outerTransform = list.Transform();
    // The ends are taken at each draw, as the bounds may have changed since the gradient was set.
    if (_gradient) {
        const Bounds bounds = LocalBounds().value_or(Bounds{});
        _gradient->bottomY = bounds.min.y;
        _gradient->topY = bounds.max.y;
    }
    list.SetTransform(GetNode().WorldMatrix());
    list.SetPaint(_paint, _gradient);
    if (_waterLevel) {
        list.PushClipBelow(*_waterLevel);
    }
    Emit(list);
    if (_waterLevel) {
        list.PopClip();
    }
    list.SetPaint({});
    // `Emit` may replace the transform, as ribbons and billboards do, so the outer one is put back
    // here.
    list.SetTransform(outerTransform);
}

} // namespace engine
