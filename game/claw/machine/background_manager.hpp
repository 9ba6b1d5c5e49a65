/*
 * Gathers the parts of the machine's interior behind one component. The parts are built elsewhere
 * and come in through `Definition`, while the scenery is created by `Init` and lives until
 * `UnloadBackground`. Input reaches listeners straight from the touch area, because the two public
 * events are references to its own.
 */
#pragma once

#include "engine/core/color.hpp"
#include "game/claw/config/loadable_background_objects.hpp"
#include "game/claw/machine/background_collider.hpp"
#include "game/claw/machine/background_touch_listener.hpp"

namespace engine {
class Renderer;
}

namespace lumbrook::claw {

enum class FadeColor { Purple, Blue };

/// The inside of the machine: its walls, its scenery, the veil that dims the scenery, and its touch area.
class BackgroundManager final : public engine::Component {
public:
    static constexpr engine::Seconds FADE_DURATION = 0.5f;

    // The manager keeps these pointers without taking ownership, so the parts have to live as long
    // as it does.
    struct Definition {
        engine::Renderer* fadeRenderer = nullptr;
        engine::Color fadeInPurple{};
        engine::Color fadeInBlue{};
        engine::Color fadeOutColor{};
        BackgroundCollider* groundCollider = nullptr;
        BackgroundCollider* ceilingCollider = nullptr;
        BackgroundCollider* leftCollider = nullptr;
        BackgroundCollider* rightCollider = nullptr;
        BackgroundTouchListener* touchListener = nullptr;
    };

    /// The touch area's own.
    engine::Event<engine::Vec3>& PressedDown;
    engine::Event<const engine::ui::PointerEvent&>& Dragged;

    // `touchListener` is dereferenced right here and must not be null. The events are bound
    // through `definition` because the member `touchListener` is initialised after them.
    explicit BackgroundManager(const Definition& definition)
        : PressedDown(definition.touchListener->PressedDown), Dragged(definition.touchListener->Dragged),
          fadeRenderer(definition.fadeRenderer), fadeInPurple(definition.fadeInPurple),
          fadeInBlue(definition.fadeInBlue), fadeOutColor(definition.fadeOutColor),
          groundCollider(definition.groundCollider), ceilingCollider(definition.ceilingCollider),
          leftCollider(definition.leftCollider), rightCollider(definition.rightCollider),
          touchListener(definition.touchListener) {}

    // Each call adds a new scenery node, so unload the old one first. The parallax layers keep a
    // pointer to `targetForParallax`, which must outlive the scenery.
    void Init(const LoadableBackgroundObjects::Definition& objects, const engine::Node& targetForParallax);
    void UnloadBackground();
    // Meant for once a frame, as the animations advance by the frame's time. Does nothing while
    // there is no scenery.
    void UpdateManually();

    BackgroundCollider& GroundCollider() const { return *groundCollider; }
    BackgroundCollider& CeilingCollider() const { return *ceilingCollider; }
    BackgroundCollider& LeftCollider() const { return *leftCollider; }
    BackgroundCollider& RightCollider() const { return *rightCollider; }
    BackgroundTouchListener& TouchListener() const { return *touchListener; }
    void ToggleTouchListener(bool isEnabled);
    // `color` matters in both directions: a fade-out starts from it at once, so pass the colour of
    // the last fade-in or the veil jumps to another one.
    void ToggleFade(bool isEnabled, FadeColor color);

private:
    /// The veil's colour for `color`; fully transparent for a value it does not know.
    engine::Color FadeColorOf(FadeColor color) const;

    engine::Renderer* fadeRenderer;
    engine::Color fadeInPurple;
    engine::Color fadeInBlue;
    engine::Color fadeOutColor;
    BackgroundCollider* groundCollider;
    BackgroundCollider* ceilingCollider;
    BackgroundCollider* leftCollider;
    BackgroundCollider* rightCollider;
    BackgroundTouchListener* touchListener;

public:
    /// The area's scenery, from `Init` until it is unloaded.
    engine::Ref<LoadableBackgroundObjects> loadableObjects;
};

} // namespace lumbrook::claw
