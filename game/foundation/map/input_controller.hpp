#pragma once

#include "engine/input/input.hpp"

#include <optional>

namespace lumbrook::map {

/// A copy of a touch as it was last seen, kept across frames.
struct TouchWrapper {
    engine::Touch touch;
};

/// Follows the finger that pans the map. Once finger 0 has lifted, it stands still until all fingers have.
class InputController {
public:
    void UpdateManually();
    void CancelTouch() { _activeTouch.reset(); }

    /// Where a touch began in this frame; asking clears it.
    std::optional<engine::Vec2> TryGetNewTouchPosition();
    std::optional<engine::Vec2> TryGetActiveTouchPosition() const;

private:
    std::optional<TouchWrapper> _activeTouch;
    std::optional<engine::Vec2> _newTouchPosition;
};

} // namespace lumbrook::map
