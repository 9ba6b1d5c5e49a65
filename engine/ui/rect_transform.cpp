/*
 * Keeps a rectangle's size and its node's position in step with the anchors in the parent's
 * rectangle. The setters all end in Apply, which works out origin, position and size and then
 * passes a changed local rectangle down to the children, which do the same. A node that is moved
 * directly sends no word here; AnchoredPosition notices by comparing its position with the one
 * last written. Apply marks the layout dirty for a change of size, not for a mere move.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/ui/layout/layout.hpp"

namespace engine::ui {

RectTransform::RectTransform(Anchor anchor, Vec2 sizeDelta)
    : _anchor(anchor), _sizeDelta(sizeDelta), _parent(GetNode().Parent()) {
    // Anchors spanning a parent 300 wide with a size delta of -20 give 280; where both anchors
    // coincide, the size is the delta itself.
    _size = ParentLocalRect().Size() * (anchor.max - anchor.min) + sizeDelta;
    _origin = FindOrigin();
    _written = Vec2(GetNode().LocalPosition());
    _anchoredPosition = _written - _origin;
    _published = LocalRect();
}

void RectTransform::SetAnchor(Anchor anchor) {
    _anchor = anchor;
    Apply(AnchoredPosition());
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local(GetNode().LocalPosition());
    // While nobody has moved the node, the stored value is returned as it was set, free of the
    // rounding that subtracting the origin could bring.
    return local == _written ? _anchoredPosition : local - _origin;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Apply(position);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Apply(AnchoredPosition());
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentLocalRect().Size() * (_anchor.max - _anchor.min));
}

void RectTransform::SetSize(Axis axis, float size) {
    Vec2 sizeDelta = _sizeDelta;
    sizeDelta[axis] = size - ParentLocalRect().Size()[axis] * (_anchor.max - _anchor.min)[axis];
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // The pivot's share of the size delta leads from the lower offset to the anchored position:
    // offsets 10 and -30 with pivot 0.5 give a delta of -40 and position 10 - 20 = -10.
    Apply(min + _sizeDelta * _anchor.pivot);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = LocalRect().Min();
    const Vec2 max = LocalRect().Max();
    const auto corner = [this](float x, float y) { return GetNode().LocalToWorld({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

RectTransform* RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

void RectTransform::OnParentChanged() {
    if (std::exchange(_parent, GetNode().Parent()) == GetNode().Parent()) {
        return;
    }
    // FindOrigin already sees the new parent, while `_origin` still belongs to the old one, so
    // AnchoredPosition would not do here.
    Apply(Vec2(GetNode().LocalPosition()) - FindOrigin());
}

void RectTransform::OnChildrenChanged() {
    Layout::MarkDirty(*this);
}

void RectTransform::OnComponentAdded() {
    Layout::MarkDirty(*this);
}

Rect RectTransform::ParentLocalRect() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::FindOrigin() const {
    const Rect parent = ParentLocalRect();
    // Between the anchors the pivot picks the point: in a parent from -100 to 100, anchors 0 and 1
    // with pivot 0.5 give -100 + 200 * 0.5 = 0.
    return parent.Min() + parent.Size() * (_anchor.min + (_anchor.max - _anchor.min) * _anchor.pivot);
}

void RectTransform::Apply(Vec2 anchoredPosition) {
    _anchoredPosition = anchoredPosition;
    _origin = FindOrigin();
    _written = _origin + anchoredPosition;
    GetNode().SetLocalPosition({_written, GetNode().LocalPosition().z});

    const Vec2 oldSize = std::exchange(_size, ParentLocalRect().Size() * (_anchor.max - _anchor.min) + _sizeDelta);
    // The children are placed before SizeChanged is raised, so its handlers find them up to date.
    UpdateChildren();
    if (_size != oldSize) {
        Layout::MarkDirty(*this);
        SizeChanged.Raise();
    }
}

void RectTransform::UpdateChildren() {
    // Ends the recursion where nothing changed for the children. Moving the node leaves its local
    // rectangle alone, but a new pivot shifts it even at the same size.
    if (std::exchange(_published, LocalRect()) == LocalRect()) {
        return;
    }
    for (Node* child : GetNode().Children()) {
        if (auto* rect = child->Get<RectTransform>()) {
            // The argument is worked out before Apply replaces the child's origin, so a child that
            // was moved directly keeps its new place relative to the old origin.
            rect->Apply(rect->AnchoredPosition());
        }
    }
}

} // namespace engine::ui
