#pragma once

#include "engine/core/math.hpp"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    /// The lowest number that was free when the finger came down.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In screen pixels, y up.
    Vec2 position{0};
    /// The movement since the previous frame.
    Vec2 delta{0};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The keys that edit text.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Tab, Paste };

/// A piece of UTF-8 text or an editing key.
using Keystroke = std::variant<std::string, Key>;

/// This frame's fingers and typing. A touch has its Began and its Ended in different frames, however short it was.
class Input {
public:
    /// Oldest first.
    static std::span<const Touch> Touches();
    static const Touch* FindTouch(int fingerId);
    /// Whether the oldest touch began in this frame.
    static bool PrimaryWentDown();
    /// Where the oldest touch is, or last was.
    static Vec2 PrimaryPosition();
    /// In the order of typing.
    static std::span<const Keystroke> Keystrokes();

    /// Whether a text field has the focus; the platform shows its keyboard meanwhile.
    static bool WantsText();
    static void SetWantsText(bool wantsText);

    // The feeding side. What is fed shows after the next `BeginFrame`. A device id is any number that tells one finger
    // from the others while it is down.
    static void FeedDown(long deviceId, Vec2 screenPosition);
    static void FeedMove(long deviceId, Vec2 screenPosition);
    static void FeedUp(long deviceId, Vec2 screenPosition);
    static void FeedText(std::string_view utf8);
    static void FeedKey(Key key);
    /// Ends every touch as Canceled, as when the window loses the focus.
    static void CancelAll();
    static void BeginFrame();
    /// Forgets everything at once.
    static void Reset();
};

} // namespace engine
