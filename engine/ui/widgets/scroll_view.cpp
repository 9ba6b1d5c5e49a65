/*
 * Places a content rectangle behind its viewport under a dragging finger and lets it glide on
 * afterwards. The drag handlers follow one finger and set the content's position, while
 * OnLateUpdate measures the resulting speed and, with no finger down, passes it to Glide. Both
 * work within the limits that Range computes afresh from the current sizes. Listeners hear of a
 * drag event before the view acts on it.
 */
#include "engine/ui/widgets/scroll_view.hpp"

#include "engine/input/input.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/events/event_system.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/screen_space.hpp"

namespace engine::ui {
namespace {

/// The part of its speed that a glide keeps after one second.
constexpr float SPEED_KEPT = 0.135f;
/// In canvas units, and canvas units a second.
constexpr float REST_DISTANCE = 0.1f;
constexpr float REST_SPEED = 2;
constexpr Seconds SPRING_TIME = 0.1f;
/// How quickly the measured speed follows the finger's, per second.
constexpr float SPEED_TRACKING = 20;
constexpr float RUBBER_STIFFNESS = 0.55f;

/// How far the content follows a pull beyond its end: less and less, and never the whole view.
float Rubber(float pull, float viewSize) {
    // A pull of 500 in a view of 1000 gives 1000 * (1 - 1 / 1.275), about 216. An empty view
    // yields 0, which avoids dividing by its size.
    return viewSize > 0 ? Sign(pull) * viewSize * (1 - 1 / (std::abs(pull) * RUBBER_STIFFNESS / viewSize + 1)) : 0;
}

} // namespace

float ScrollView::NormalizedPosition(Axis axis) const {
    const Rect range = Range();
    const float length = range.Size()[axis];
    // The result runs against the coordinate: with a range from -600 to 0, an anchored -150 gives
    // 150 / 600 = 0.25. Content that fits reports 0.
    return length > 0 ? (range.Max()[axis] - _content.AnchoredPosition()[axis]) / length : 0;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    // Range reads the content's size, so with a stale layout the target would be worked out from
    // the old size.
    Layout::Rebuild(_content);
    const Rect range = Range();
    Vec2 anchored = _content.AnchoredPosition();
    anchored[axis] = range.Max()[axis] - range.Size()[axis] * position;
    _content.SetAnchoredPosition(anchored);
    _velocity[axis] = 0;
}

void ScrollView::OnPotentialDrag(const PointerEvent& event) {
    PotentialDrag.Raise(event);
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    DragBegan.Raise(event);
    // A second finger can't take over a running drag. A handover returns before _finger is set, so
    // OnDrag ignores that finger here.
    if ((_finger && _finger != event.fingerId) || TryHandOver(event)) {
        return;
    }
    if (const auto point = ScreenToLocal(Viewport().GetNode(), event.position)) {
        _finger = event.fingerId;
        _lastPosition = _content.AnchoredPosition();
        _grip = _lastPosition - *point;
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    Dragged.Raise(event);
    const auto point = ScreenToLocal(Viewport().GetNode(), event.position);
    if (_finger != event.fingerId || !point) {
        return;
    }
    const Rect range = Range();
    const Vec2 wanted = *point + _grip;
    const Vec2 inside = glm::clamp(wanted, range.Min(), range.Max());
    Vec2 position = _content.AnchoredPosition();
    for (const Axis axis : {Horizontal, Vertical}) {
        if (_scrolls[axis]) {
            const float pull = _movement == ScrollMovement::Elastic ? wanted[axis] - inside[axis] : 0;
            position[axis] = inside[axis] + Rubber(pull, Viewport().Size()[axis]);
        }
    }
    _content.SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    DragEnded.Raise(event);
    if (_finger == event.fingerId) {
        _finger.reset();
    }
}

void ScrollView::OnLateUpdate() {
    const Seconds seconds = Time::CappedDelta();
    if (seconds <= 0) {
        return;
    }
    // A drag that a listener passed on may never be ended here.
    if (_finger && !Input::FindTouch(*_finger)) {
        _finger.reset();
    }
    Vec2 position = _content.AnchoredPosition();
    if (_finger) {
        // At 60 frames a second each frame closes a third of the gap to the latest speed, so a
        // finger that rests before it lifts leaves little glide.
        _velocity = Lerp(_velocity, (position - _lastPosition) / seconds, seconds * SPEED_TRACKING);
        _lastPosition = position;
        return;
    }
    const Rect range = Range();
    for (const Axis axis : {Horizontal, Vertical}) {
        if (_scrolls[axis]) {
            position[axis] = Glide(axis, range, seconds);
        }
    }
    if (position != _content.AnchoredPosition()) {
        _content.SetAnchoredPosition(position);
    }
}

void ScrollView::OnDeactivate() {
    _finger.reset();
    StopMovement();
}

Rect ScrollView::Range() const {
    const Rect view = Viewport().LocalRect();
    // Content that is smaller than the view rests where its pivot says.
    const Vec2 size = glm::max(_content.Size() * Vec2(_content.GetNode().LocalScale()), view.Size());
    const Vec2 anchoredOrigin =
        view.Min() + view.Size() * glm::mix(_content.AnchorMin(), _content.AnchorMax(), _content.Pivot());
    // The anchored position that puts the content's left and bottom edges on the view's. With a
    // view of 400, content of 1000 and pivot and anchors at 0 it is 0, and the range runs from
    // -600 to 0.
    const Vec2 atStart = view.Min() + size * _content.Pivot() - anchoredOrigin;
    return Rect::FromCorners(atStart - (size - view.Size()), atStart);
}

bool ScrollView::TryHandOver(const PointerEvent& event) {
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    const Axis axis = moved.x > moved.y ? Horizontal : Vertical;
    // Passes on a drag along the axis that this view leaves still while it scrolls the other one.
    // A move of (30, 10) in a vertical view thus looks for an outer view that scrolls
    // horizontally.
    if (!_handsOverDrags || _scrolls[axis] || !_scrolls[1 - axis]) {
        return false;
    }
    for (Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (const auto* outer = node->Get<ScrollView>(); outer && outer->IsEnabled() && outer->Scrolls(axis)) {
            EventSystem::HandOverDrag(event, *node);
            return true;
        }
    }
    return false;
}

float ScrollView::Glide(Axis axis, const Rect& range, float seconds) {
    float& velocity = _velocity[axis];
    const auto limited = [&](float position) { return Clamp(position, range.Min()[axis], range.Max()[axis]); };
    const float position = _content.AnchoredPosition()[axis];
    if (_movement == ScrollMovement::Elastic && std::abs(position - limited(position)) > REST_DISTANCE) {
        return SmoothDamp(position, limited(position), velocity, SPRING_TIME, seconds);
    }
    // The power of seconds makes the decay independent of the frame rate: a speed of 1000 falls to
    // about 367 in half a second, however many steps that takes.
    velocity = std::abs(velocity) < REST_SPEED ? 0 : velocity * std::pow(SPEED_KEPT, seconds);
    const float next = position + velocity * seconds;
    // An elastic glide may run past the end here; the next frame finds it outside and lets the
    // spring take over.
    if (_movement == ScrollMovement::Elastic && velocity != 0) {
        return next;
    }
    // Clamped content loses its speed at the limit.
    velocity = next == limited(next) ? velocity : 0;
    return limited(next);
}

} // namespace engine::ui
