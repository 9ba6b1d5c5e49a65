/*
 * Follows each finger from press to release and tells the nodes concerned. Dispatch drops the
 * fingers that are done, feeds keystrokes to the focused text field, brings the layout up to date,
 * then hands each touch to its Finger, which hit-tests, updates hovering, and presses, moves or
 * lifts. The fingers live in one map keyed by finger id, which the static methods share. The press
 * picks the nodes that get the press, click and drag events, and they stay the receivers wherever
 * the finger goes, until a drag begins or is handed over.
 */
#include "engine/ui/events/event_system.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/events/hit_test.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/widgets/text_field.hpp"

#include <map>

namespace engine::ui {
namespace {

constexpr float DEFAULT_DRAG_THRESHOLD = 10;

// The list is complete before the first handler is called, so handlers may change the node's
// components meanwhile. Send checks each entry again before its call.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Node& node) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : node.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
            handlers.emplace_back(component.get());
        }
    }
    return handlers;
}

// Passes over a node whose handlers of this kind are all disabled, so the event goes on to an
// ancestor.
template <class Handler>
Node* NearestWith(Node* node) {
    while (node && HandlersOn<Handler>(*node).empty()) {
        node = node->Parent();
    }
    return node;
}

/// One finger from its press to its release.
class Finger {
public:
    bool IsOverUi() const { return _isOverUi; }
    bool HasLifted() const { return _hasLifted; }

    void Follow(const Touch& touch) {
        _event.fingerId = touch.fingerId;
        _event.position = touch.position;
        _event.delta = touch.delta;
        _event.hit = HitTest(touch.position);
        _isOverUi = _event.hit.IsValid() && !_event.hit.isWorld;
        // Hovering comes first, so a node hears the enter before the down. It is updated without
        // movement too, since the nodes may move beneath a resting finger.
        Hover(_event.hit.node.Get());
        if (touch.phase == TouchPhase::Began) {
            Press();
        } else if (touch.phase != TouchPhase::Canceled && touch.delta != Vec2(0)) {
            Move();
        }
        // Not an alternative to the above: a finger that moves and ends in the same frame still
        // drags before it lifts. A canceled one gets its up and its end of drag, but no click.
        if (touch.IsOver()) {
            Lift(touch.phase == TouchPhase::Ended);
        }
    }

    void Lift(bool mayClick) {
        _hasLifted = true;
        // Decided first, since the up may change what lies under the finger.
        const bool clicks = mayClick && _clicked == NearestWith<ClickHandler>(_event.hit.node.Get());
        Send(_pressed, &PressHandler::OnPointerUp);
        if (clicks) {
            Send(_clicked, &ClickHandler::OnPointerClick);
        }
        if (_isDragging) {
            Send(_dragged, &DragHandler::OnEndDrag);
        }
        // An empty path makes each node that is still hovered get its exit.
        Hover(nullptr);
    }

    void HandOverDrag(Node& receiver) {
        // A receiver that already has the drag is skipped here, as it gets its beginning from
        // Move.
        if (std::exchange(_dragged, receiver) != &receiver) {
            Send(_dragged, &DragHandler::OnBeginDrag);
        }
    }

private:
    // Takes the node by value, because HandOverDrag may replace `_dragged` while this is still
    // sending `OnBeginDrag` to the old one.
    template <class Handler>
    void Send(Ref<Node> node, void (Handler::*method)(const PointerEvent&)) const {
        // Null when the press found no handler of this kind. Lift relies on this too: with no
        // click handler at either end, its comparison of two nulls holds, and nothing is sent.
        if (!node) {
            return;
        }
        for (const Ref<Component>& component : HandlersOn<Handler>(*node)) {
            if (component && component->IsActiveAndEnabled()) {
                Guarded([&] { (dynamic_cast<Handler&>(*component).*method)(_event); });
            }
        }
    }

    void Press() {
        Node* hit = _event.hit.node.Get();
        _event.pressPosition = _event.position;
        _event.pressHit = _event.hit;
        _pressed = NearestWith<PressHandler>(hit);
        _clicked = NearestWith<ClickHandler>(hit);
        _dragged = NearestWith<DragHandler>(hit);
        // Pressing outside the focused field, or on nothing, takes its focus before any handler
        // hears of the press. A press on a node inside the field leaves it.
        if (TextField* field = TextField::Current(); field && !(hit && hit->IsInside(field->GetNode()))) {
            field->Unfocus();
        }
        Send(_pressed, &PressHandler::OnPointerDown);
        Send(_dragged, &DragHandler::OnPotentialDrag);
    }

    void Move() {
        // Measured straight from the press, not along the path: at a threshold of 10, an offset of
        // (6, 8) is just enough.
        if (!_isDragging && _dragged &&
            glm::distance(_event.position, _event.pressPosition) >= EventSystem::DragThreshold()) {
            _isDragging = true;
            _clicked = nullptr;
            if (_pressed != _dragged) {
                // Cleared before the up is sent, so that Lift does not send a second one. A node
                // that handles both press and drag keeps its press until the finger lifts.
                Send(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp);
            }
            Send(_dragged, &DragHandler::OnBeginDrag);
        }
        if (_isDragging) {
            Send(_dragged, &DragHandler::OnDrag);
        }
    }

    void Hover(Node* node) {
        std::vector<Ref<Node>> now;
        for (; node; node = node->Parent()) {
            now.emplace_back(node);
        }
        // Only the difference between the two paths is told. When a finger slides from one child
        // to its sibling, the first exits and the second enters, while their parent is on both
        // paths and hears nothing.
        const std::vector<Ref<Node>> before = std::exchange(_hovered, now);
        SendToMissing(before, now, &HoverHandler::OnPointerExit);
        SendToMissing(now, before, &HoverHandler::OnPointerEnter);
    }

    void SendToMissing(const std::vector<Ref<Node>>& nodes, const std::vector<Ref<Node>>& from,
                       void (HoverHandler::*method)(const PointerEvent&)) const {
        for (const Ref<Node>& node : nodes) {
            if (std::find(from.begin(), from.end(), node) == from.end()) {
                Send(node, method);
            }
        }
    }

    PointerEvent _event;
    Ref<Node> _pressed;
    Ref<Node> _clicked;
    Ref<Node> _dragged;
    std::vector<Ref<Node>> _hovered;
    bool _isOverUi = false;
    bool _isDragging = false;
    bool _hasLifted = false;
};

std::map<int, Finger>& Fingers() {
    static std::map<int, Finger> fingers;
    return fingers;
}

float dragThreshold = DEFAULT_DRAG_THRESHOLD;

/// Lets go of the fingers that lifted in the last frame, and of any whose end fell into a frame without dispatch.
void ForgetOldFingers() {
    for (auto& [id, finger] : Fingers()) {
        const Touch* touch = Input::FindTouch(id);
        // A touch that begins under an id still held here is a new finger, so the old one has to
        // end before Dispatch presses with that id.
        if (!finger.HasLifted() && (!touch || touch->phase == TouchPhase::Began)) {
            finger.Lift(false);
        }
    }
    // Lifted fingers stay until the next dispatch, so that IsPointerOverUi can still answer in the
    // frame of the release.
    std::erase_if(Fingers(), [](const auto& entry) { return entry.second.HasLifted(); });
}

} // namespace

void EventSystem::Dispatch() {
    ForgetOldFingers();
    if (TextField* field = TextField::Current()) {
        field->Edit(Input::Keystrokes());
    }
    const std::vector<Touch> touches(Input::Touches().begin(), Input::Touches().end());
    if (!touches.empty()) {
        // A scene that was loaded at the end of the last frame has not been laid out yet.
        Layout::Update();
    }
    for (const Touch& touch : touches) {
        // Creates the finger at its first touch. If that touch is not a beginning, nothing was
        // pressed, so it can hover but not click or drag.
        Fingers()[touch.fingerId].Follow(touch);
    }
}

void EventSystem::Reset() {
    Fingers().clear();
    dragThreshold = DEFAULT_DRAG_THRESHOLD;
}

bool EventSystem::IsPointerOverUi(int fingerId) {
    const auto finger = Fingers().find(fingerId);
    return finger != Fingers().end() && finger->second.IsOverUi();
}

float EventSystem::DragThreshold() {
    return dragThreshold;
}

void EventSystem::SetDragThreshold(float pixels) {
    dragThreshold = pixels;
}

void EventSystem::HandOverDrag(const PointerEvent& event, Node& receiver) {
    if (const auto finger = Fingers().find(event.fingerId); finger != Fingers().end()) {
        finger->second.HandOverDrag(receiver);
    }
}

} // namespace engine::ui
