#pragma once

#include "engine/core/color.hpp"
#include "game/claw/machine/background_collider.hpp"
#include "game/claw/machine/background_touch_listener.hpp"

namespace engine {
class Renderer;
}

namespace lumbrook::claw {

class Scenery;
struct LoadableBackgroundObjects;

enum class FadeColor { Purple, Blue };

/// The inside of the machine: its walls, its scenery, the veil that dims the scenery, and its touch area.
class BackgroundManager final : public engine::Component {
public:
    static constexpr engine::Seconds FADE_DURATION = 0.5f;

    struct Definition {
        engine::Renderer* fadeRenderer = nullptr;
        engine::Color fadeInPurple{};
        engine::Color fadeInBlue{};
        engine::Color fadeOutColor{};
        BackgroundCollider* ground = nullptr;
        BackgroundCollider* ceiling = nullptr;
        BackgroundCollider* left = nullptr;
        BackgroundCollider* right = nullptr;
        BackgroundTouchListener* touchListener = nullptr;
    };

    /// The touch area's own.
    engine::Event<engine::Vec3>& PressedDown;
    engine::Event<const engine::ui::PointerEvent&>& Dragged;

    explicit BackgroundManager(const Definition& definition)
        : PressedDown(definition.touchListener->PressedDown), Dragged(definition.touchListener->Dragged),
          _parts(definition) {}

    void Init(const LoadableBackgroundObjects& objects, const engine::Node& targetForParallax);
    void UnloadBackground();
    void UpdateManually();

    BackgroundCollider& GroundCollider() const { return *_parts.ground; }
    BackgroundCollider& CeilingCollider() const { return *_parts.ceiling; }
    BackgroundCollider& LeftCollider() const { return *_parts.left; }
    BackgroundCollider& RightCollider() const { return *_parts.right; }
    BackgroundTouchListener& TouchListener() const { return *_parts.touchListener; }
    void ToggleTouchListener(bool isEnabled);
    void ToggleFade(bool isEnabled, FadeColor color);

private:
    Definition _parts;

public:
    /// The area's scenery, from `Init` until it is unloaded.
    engine::Ref<Scenery> loadableObjects;
};

} // namespace lumbrook::claw
