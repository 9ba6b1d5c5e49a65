/*
 * Turns touches and typing, fed at any moment between frames, into a picture that stands still for
 * one frame. The Feed functions record into `contacts` and `fedKeystrokes`; `BeginFrame` rebuilds
 * `touches` and `keystrokes` from them, and the queries read those. All of it shares one static
 * `State` without a lock, so the calls belong on one thread.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// One stay of a finger on the screen, as fed; the frames catch up with it one phase at a time.
struct Contact {
    long deviceId;
    Vec2 start;
    Vec2 latest;
    std::optional<TouchPhase> ending{};
    /// What the current frame shows; none before its Began frame.
    std::optional<Touch> shown{};
};

struct State {
    std::vector<Contact> contacts;
    std::vector<Touch> touches;
    std::vector<Keystroke> fedKeystrokes;
    std::vector<Keystroke> keystrokes;
    Vec2 primaryPosition{0};
    bool wantsText = false;
};

State& Current() {
    static State state;
    return state;
}

// Skips contacts that have an ending, so a device's new touch never moves or ends its previous
// one. The pointer holds until `contacts` next grows or shrinks.
Contact* FindHeld(long deviceId) {
    auto& contacts = Current().contacts;
    const auto found = std::ranges::find_if(
        contacts, [&](const Contact& contact) { return contact.deviceId == deviceId && !contact.ending; });
    return found == contacts.end() ? nullptr : &*found;
}

// Looks at the current frame's `touches`, so a new touch must be added there before the next id is
// asked for. With 0 and 2 in use it gives 1.
int LowestFreeFingerId() {
    int id = 0;
    while (Input::FindTouch(id)) {
        ++id;
    }
    return id;
}

void Advance(Contact& contact) {
    Touch& touch = *contact.shown;
    touch.delta = contact.latest - touch.position;
    touch.position = contact.latest;
    // An ending outranks movement, but the delta is still set: a finger that goes from x 10 to 13
    // and lifts shows Ended with a delta of 3.
    touch.phase = contact.ending.value_or(touch.delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved);
}

} // namespace

std::span<const Touch> Input::Touches() {
    return Current().touches;
}

const Touch* Input::FindTouch(int fingerId) {
    const auto& touches = Current().touches;
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

bool Input::PrimaryWentDown() {
    return !Touches().empty() && Touches().front().phase == TouchPhase::Began;
}

Vec2 Input::PrimaryPosition() {
    return Current().primaryPosition;
}

std::span<const Keystroke> Input::Keystrokes() {
    return Current().keystrokes;
}

bool Input::WantsText() {
    return Current().wantsText;
}

void Input::SetWantsText(bool wantsText) {
    Current().wantsText = wantsText;
}

void Input::FeedDown(long deviceId, Vec2 screenPosition) {
    // Closing the old contact first keeps at most one held contact for each device.
    if (Contact* missedRelease = FindHeld(deviceId)) {
        missedRelease->ending = TouchPhase::Canceled;
    }
    Current().contacts.push_back({deviceId, screenPosition, screenPosition});
}

void Input::FeedMove(long deviceId, Vec2 screenPosition) {
    if (Contact* contact = FindHeld(deviceId)) {
        contact->latest = screenPosition;
    }
}

void Input::FeedUp(long deviceId, Vec2 screenPosition) {
    if (Contact* contact = FindHeld(deviceId)) {
        contact->latest = screenPosition;
        contact->ending = TouchPhase::Ended;
    }
}

void Input::FeedText(std::string_view utf8) {
    Current().fedKeystrokes.emplace_back(std::string(utf8));
}

void Input::FeedKey(Key key) {
    Current().fedKeystrokes.emplace_back(key);
}

void Input::CancelAll() {
    for (Contact& contact : Current().contacts) {
        // A touch that was already lifted keeps its Ended.
        contact.ending = contact.ending.value_or(TouchPhase::Canceled);
    }
}

void Input::BeginFrame() {
    State& state = Current();
    state.keystrokes = std::exchange(state.fedKeystrokes, {});
    state.touches.clear();
    // A finished touch was visible for one whole frame by now, so it can go.
    std::erase_if(state.contacts, [](const Contact& contact) { return contact.shown && contact.shown->IsOver(); });
    // Touches already shown come first: that keeps the oldest in front, and their ids count as
    // taken when new ones are numbered below.
    for (Contact& contact : state.contacts) {
        if (contact.shown) {
            Advance(contact);
            state.touches.push_back(*contact.shown);
        }
    }
    for (Contact& contact : state.contacts) {
        // A device's next touch waits for its previous one to be over, so that the mouse is always one finger.
        const Contact& oldestOfDevice = *std::ranges::find(state.contacts, contact.deviceId, &Contact::deviceId);
        if (!contact.shown && &contact == &oldestOfDevice) {
            // Begins at `start`, not `latest`. Movement or a release fed before this frame shows
            // in the next one, through `Advance`.
            contact.shown = Touch{.fingerId = LowestFreeFingerId(), .position = contact.start};
            state.touches.push_back(*contact.shown);
        }
    }
    if (!state.touches.empty()) {
        state.primaryPosition = state.touches.front().position;
    }
}

void Input::Reset() {
    Current() = {};
}

} // namespace engine
