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

    /// `spriteRenderer` and `targetPoint` are children of this object.
    BackgroundAnimation(engine::SpriteRenderer& spriteRenderer, engine::Node& targetPoint, float speed, bool swing,
                        bool pingPong)
        : spriteRenderer(&spriteRenderer), targetPoint(&targetPoint), speed(speed), swing(swing), pingPong(pingPong) {}

    /// Starts the path from where the picture lies now.
    void Init();
    void UpdateManually();

    engine::SpriteRenderer* spriteRenderer;
    /// Marks the far end of the path, beside the picture.
    engine::Node* targetPoint;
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
