#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/anchor.hpp"

#include <array>

namespace engine::ui {

/// A node's rectangle, anchored in that of its parent. The node's position is the pivot's: moving the node changes the
/// anchored position, and the other way round. Every change takes effect at once, on inactive nodes too. Under a new
/// parent the pivot stays where `Node::SetParent` put it, and the anchored position follows.
class RectTransform final : public Component {
public:
    Event<> SizeChanged;

    /// Keeps the node where it is.
    explicit RectTransform(Anchor anchor = Center, Vec2 sizeDelta = {0, 0});

    // These keep the anchored position and the size delta, so the rectangle may move.
    void SetAnchor(Anchor anchor);
    Vec2 AnchorMin() const { return _anchor.min; }
    Vec2 AnchorMax() const { return _anchor.max; }
    void SetAnchors(Vec2 min, Vec2 max) { SetAnchor({min, max, _anchor.pivot}); }
    Vec2 Pivot() const { return _anchor.pivot; }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// The size less the distance between the anchors: the size itself where it does not stretch.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    /// Reaches that size with the current anchors.
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float size);
    void SetWidth(float width) { SetSize(Horizontal, width); }
    void SetHeight(float height) { SetSize(Vertical, height); }

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _anchor.pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In the node's own space.
    Rect LocalRect() const { return Rect::FromCorners(-_size * _anchor.pivot, _size * (1.f - _anchor.pivot)); }
    /// Bottom left, top left, top right, bottom right. On an overlay canvas the world is in screen pixels.
    std::array<Vec3, 4> WorldCorners() const;
    RectTransform* ParentRect() const;

    void OnParentChanged() override;
    void OnChildrenChanged() override;
    void OnComponentAdded() override;

private:
    Rect ParentLocalRect() const;
    Vec2 FindOrigin() const;
    void Apply(Vec2 anchoredPosition);
    void UpdateChildren();

    Anchor _anchor;
    Vec2 _sizeDelta;
    Vec2 _size{0};
    Vec2 _anchoredPosition{0};
    /// Where anchored position 0 lies in the parent's space.
    Vec2 _origin{0};
    /// The local position that was last given to the node; if it has another, someone moved it.
    Vec2 _written{0};
    /// The rectangle that the children were last placed in.
    Rect _published;
    const Node* _parent;
};

/// The base of components that need a rectangle; it adds one if the node has none.
template <class Base = Component>
class WithRect : public Base {
public:
    RectTransform& GetRect() const { return _rect; }

private:
    RectTransform& _rect = this->GetNode().template GetOrAdd<RectTransform>();
};

} // namespace engine::ui
