#pragma once

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "game/claw/config/loadable_background_objects.hpp"

namespace lumbrook::claw {

/// Walks a piece of scenery along a straight path, for ever.
class BackgroundAnimation final : public engine::Component {
public:
    /// A squared distance.
    static constexpr float MAGNITUDE_THRESHOLD = 0.01f;
    static constexpr float SWING_LENGTH = 0.05f;
    static constexpr float SWING_MULTIPLIER = 100;
    static constexpr float SWING_ROTATION_OFFSET = -2.5f;

    BackgroundAnimation(engine::SpriteRenderer& spriteRenderer, const PropPath& path)
        : spriteRenderer(&spriteRenderer), targetPoint(path.targetPoint), speed(path.speed), swing(path.swing),
          pingPong(path.pingPong) {}

    /// Starts the path from where the picture lies now.
    void Init();
    void UpdateManually();

    engine::SpriteRenderer* spriteRenderer;
    /// The far end of the path, where the picture's own position is measured.
    engine::Vec2 targetPoint;
    float speed;
    bool swing;
    bool pingPong;

private:
    void TurnOrRestart();
    engine::Node& Picture() const { return spriteRenderer->GetNode(); }

    engine::Vec3 initialScale{1};
    engine::Vec3 initialPosition{0};
    float progress = 0;
    bool hasChangedDirection = false;
};

} // namespace lumbrook::claw
