#pragma once

#include "game/claw/config/loadable_background_objects.hpp"

namespace engine {
class Node;
}

namespace lumbrook::claw {

/// Walks a piece of scenery along a straight path, for ever.
class BackgroundAnimation {
public:
    /// A squared distance.
    static constexpr float MAGNITUDE_THRESHOLD = 0.01f;
    static constexpr float SWING_LENGTH = 0.05f;
    static constexpr float SWING_MULTIPLIER = 100;
    static constexpr float SWING_ROTATION_OFFSET = -2.5f;

    BackgroundAnimation(engine::Node& picture, const PropPath& path);

    void UpdateManually();

private:
    void TurnOrRestart();

    engine::Node* _picture;
    PropPath _path;
    engine::Vec2 _initialPosition;
    engine::Vec3 _initialScale;
    float _progress = 0;
    bool _hasChangedDirection = false;
};

} // namespace lumbrook::claw
