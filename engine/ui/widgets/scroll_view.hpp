#pragma once

#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/rect_transform.hpp"

#include <optional>

namespace engine::ui {

enum class ScrollMovement { Elastic, Clamped };

/// Lets a finger move its content behind the content's parent, the viewport, and lets it glide on afterwards.
/// A drag across the only axis that it scrolls goes to the nearest scroll view around it.
class ScrollView final : public WithRect<>, public DragHandler {
public:
    /// Raised before the view itself acts, so a listener may switch axes or pass the event to another view's handlers.
    Event<const PointerEvent&> PotentialDrag;
    Event<const PointerEvent&> DragBegan;
    Event<const PointerEvent&> Dragged;
    Event<const PointerEvent&> DragEnded;

    ScrollView(RectTransform& content, bool horizontal, bool vertical)
        : _content(content), _scrolls{horizontal, vertical} {}

    RectTransform& Content() const { return _content; }
    RectTransform& Viewport() const { return *_content.ParentRect(); }

    bool Scrolls(Axis axis) const { return _scrolls[axis]; }
    void SetScrolls(Axis axis, bool scrolls) { _scrolls[axis] = scrolls; }
    ScrollMovement Movement() const { return _movement; }
    void SetMovement(ScrollMovement movement) { _movement = movement; }
    /// Switch it off where listeners pass drags outwards themselves.
    void SetHandsOverDrags(bool handsOver) { _handsOverDrags = handsOver; }

    /// 0 shows the left or bottom end of the content, 1 the right or top end.
    float NormalizedPosition(Axis axis) const;
    /// Brings the content's layout up to date first.
    void SetNormalizedPosition(Axis axis, float position);
    bool IsDragging() const { return _finger.has_value(); }
    void StopMovement() { _velocity = {0, 0}; }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnLateUpdate() override;
    void OnDeactivate() override;

private:
    /// The content's anchored positions at normalized positions 1 and 0.
    Rect Range() const;
    bool TryHandOver(const PointerEvent& event);
    float Glide(Axis axis, const Rect& range, float seconds);

    RectTransform& _content;
    std::array<bool, 2> _scrolls;
    ScrollMovement _movement = ScrollMovement::Elastic;
    bool _handsOverDrags = true;
    std::optional<int> _finger;
    /// The content's position less the finger's, in the viewport.
    Vec2 _grip{0};
    Vec2 _lastPosition{0};
    Vec2 _velocity{0};
};

} // namespace engine::ui
