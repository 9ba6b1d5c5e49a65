#pragma once

#include "engine/input/collider.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "game/hub/world/objects/rendered_object_base.hpp"
#include "game/hub/world/objects/touchable_object_base.hpp"
#include "game/hub/world/stage/i_world_fade.hpp"

namespace lumbrook::hub {

enum class ColoringType { Fill, Gradient };

/// One look of the fade: its picture and colour, and the size of the overlay and of its touch area.
struct FadeVisual {
    ColoringType type = ColoringType::Fill;
    engine::Sprite sprite;
    engine::Color color;
    engine::Vec3 rendererScale{1};
    engine::Vec3 colliderSize{1};

    const engine::Sprite& Sprite() const { return sprite; }
    engine::Color Color() const { return color; }
    engine::Vec3 RendererScale() const { return rendererScale; }
    engine::Vec3 ColliderSize() const { return colliderSize; }
};

/// Darkens the world behind a few spared objects, and keeps touches from what it has darkened: its box swallows them,
/// and it tells the touch detection what may still be hit. The calls chain:
/// `fade.ShowExcept({&toy}).SetColoringMode(ColoringType::Fill).PlayAlphaAnimation()`.
class WorldFade final : public engine::Component, public IWorldFade, public ITouchable {
public:
    /// The overlay's sorting order, and that of the spared objects.
    static constexpr int DEFAULT_SORTING_GROUP = 2;
    static constexpr int FADE_SORTING_GROUP = 3;
    static constexpr float DEFAULT_ALPHA_ANIM_VALUE = 0.5F;
    static constexpr engine::Seconds DEFAULT_ALPHA_ANIM_TIME = 0.35F;
    static constexpr engine::Color WHITE_CLEAR_COLOR{1, 1, 1, 0};

    struct Definition {
        engine::SpriteRenderer& fadeRenderer;
        engine::BoxCollider& boxCollider;
        FadeVisual fillVisual;
        FadeVisual gradientVisual;
    };

    /// Raised when hiding starts.
    engine::Event<> Hidden;

    explicit WorldFade(const Definition& definition);

    /// Spares these objects in place of those spared before; none among them is skipped.
    WorldFade& ShowExcept(const std::vector<IRenderer*>& renderers) override;
    /// Takes that look's picture and size; the look in use is left as it is.
    WorldFade& SetColoringMode(ColoringType mode) override;
    /// With nothing spared, only what is nearer than this can be touched.
    WorldFade& SetPositionZ(float z) override;
    WorldFade& PlayAlphaAnimation() override;
    WorldFade& PlayAlphaAnimation(float alpha, engine::Seconds time) override;
    WorldFade& PlayAlphaAnimation(float alpha) override;
    void Hide();

    bool IsVisible() const;
    /// Whether a touch may reach the node: a spared one or, when none is spared, one in front of the fade.
    bool CanHit(const engine::Node& node) const;

    /// The fade only swallows touches; they start and end nothing.
    bool CallOnTouchEventsManually() const override { return false; }
    void OnTouchStart() override {}
    void OnTouchEnd() override {}

private:
    struct Spared {
        engine::Ref<IRenderer> renderer;
        int sortingOrder = 0;
    };

    const FadeVisual& CurrentVisual() const;
    void SetVisible(bool visible);
    void ApplyVisual();
    void RestoreSpared();
    engine::Tween FadeTo(engine::Color color, engine::Seconds time);

    Definition _parts;
    ColoringType _coloringMode = ColoringType::Fill;
    std::vector<Spared> _excludedObjects;
    engine::Tween _colorTween;
};

} // namespace lumbrook::hub
