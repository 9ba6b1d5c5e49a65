#pragma once

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"
#include "engine/time/time.hpp"
#include "game/foundation/utils/hideable_component.hpp"

#include <functional>
#include <optional>

namespace engine {
class Camera;
class SpriteRenderer;
class TrailRenderer;
namespace ui {
class RectTransform;
}
} // namespace engine

namespace lumbrook {

using TrailCallback = std::function<void(int index, engine::Vec3 targetPosition)>;

/// A glowing picture with a streak that flies along an arc. Its node is active only during a flight.
class Trail final : public HideableComponent {
public:
    static constexpr float PARABOLA_HEIGHT = 0.85f;
    static constexpr engine::Seconds SCALE_IN_DURATION = 0.15f;
    static constexpr engine::Seconds DEFAULT_TRAIL_TIME = 0.22f;
    static constexpr engine::Seconds DEFAULT_DELAY = 0.2f;

    Trail();

    /// Where something must be in the world to cover that element on the screen.
    static engine::Vec3 GetTargetWorldPosition(const engine::ui::RectTransform& element, const engine::Camera& camera);

    /// To a fixed point. Each spawn restores the default look; a flight that is under way is dropped, and its
    /// completion never comes.
    void Spawn(int index, float scale, engine::Vec3 startPosition, engine::Vec3 fixedTargetPosition,
               engine::Seconds duration, engine::Seconds delay = DEFAULT_DELAY, TrailCallback onAnimationComplete = {});
    /// Following an element of the interface, which may be changed until the trail arrives.
    void Spawn(int index, float scale, engine::Vec3 startPosition, engine::ui::RectTransform* target,
               engine::Camera& camera, engine::Seconds duration, engine::Seconds delay = DEFAULT_DELAY,
               TrailCallback onAnimationComplete = {});

    void SetTarget(engine::ui::RectTransform* target);
    void SetCustomSprite(engine::Sprite sprite);
    void SetScale(float scale);
    void SetTrailLength(engine::Seconds length);
    void ToggleGlow(bool on);
    void SetAlpha(float alpha) override;
    /// A trail takes no touches.
    bool IsInteractable() const override { return false; }
    void ToggleRaycast(bool /*isEnabled*/) override {}

    /// The range of the random part of the arc's height.
    engine::Vec2 randomHeightOffset{-0.5f, 0.5f};

private:
    struct TrailFlight {
        float scale = 1;
        engine::Vec3 start{0};
        /// None to follow an element of the interface.
        std::optional<engine::Vec3> fixedTarget{};
        engine::Seconds duration = 0;
        engine::Seconds delay = 0;
    };

    void Fly(int index, const TrailFlight& flight, const engine::Camera* camera, TrailCallback onAnimationComplete);
    engine::Vec3 EndPoint(const TrailFlight& flight, const engine::Camera* camera) const;
    void ShowSprite(engine::Sprite sprite, float size);

    engine::TrailRenderer& _trailRenderer;
    engine::SpriteRenderer& _glowSpriteRenderer;
    engine::SpriteRenderer& _mainSpriteRenderer;
    engine::Ref<engine::ui::RectTransform> _target;
    /// Kept while a custom sprite stands in for it, until the next flight puts it back.
    std::optional<engine::Sprite> _defaultObjectSprite;
};

} // namespace lumbrook
