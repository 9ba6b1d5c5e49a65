#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/events/pointer_event.hpp"
#include "game/foundation/effects/gift_box/gift_box_visual_pattern.hpp"

#include <array>

namespace engine {
class BoneFollower;
class BoxCollider;
class SkeletonRenderer;
} // namespace engine

namespace lumbrook {

ENGINE_ENUM(GiftBoxShape, Square, Round, Flat);

/// A wrapped present of any shape, size and wrapping, standing on its node. It idles, squashes under a finger and
/// bursts open. It makes its rig and collider itself.
class GiftBoxVisual final : public engine::Component, public engine::ui::PressHandler, public engine::ui::ClickHandler {
public:
    static constexpr std::array<const char*, 2> IDLE_ANIM_NAMES{"00idle1", "00idle2"};
    static constexpr float BASE_WIDTH = 0.5f;
    static constexpr float WIDTH_EXTEND_MULT = 1.3f;

    using Shape = GiftBoxShape;

    /// Where the touch area of one shape ends above and below: at a bone of the rig at each end, moved by an offset
    /// in the collider's units.
    struct ColliderArea {
        Shape shape = Shape::Square;
        std::string topBone{};
        std::string botBone{};
        float topOffset = 0;
        float botOffset = 0;
    };

    struct Definition {
        Shape shape = Shape::Square;
        /// Skins of the rig, and the colour preset's animation. Only flat boxes wear a ribbon.
        std::string patternSkin = GiftBoxVisualPattern{}.pattern;
        std::string bowSkin = GiftBoxVisualPattern{}.bow;
        std::string ribbonSkin = "flatRibbonCross";
        std::string colorAnim = GiftBoxVisualPattern{}.color;
        /// From 0 (slim, short) to 1 (wide, tall).
        float width = 0.5f;
        float height = 0.5f;
        float scale = 1;
        /// The container's local position.
        float xOffset = 0;
        float yOffset = 0;
        /// Added to the collider's size; the width covers the widest shape's picture at every width.
        float xColliderOffset = 1.3f;
        float yColliderOffset = 0;
        /// One for each shape; of two for a shape the later counts. The round box's belly hangs lowest.
        std::vector<ColliderArea> colliderAreas{{Shape::Square, "bowTop", "bottom", 0.05f, -0.09f},
                                                {Shape::Round, "bowTop", "bottom", 0.05f, -0.13f},
                                                {Shape::Flat, "bowTop", "bottom", 0.05f, -0.09f}};
        int colliderLayer = 0;
        bool destroyParentAfterUnbox = false;
    };

    GiftBoxVisual() : GiftBoxVisual(Definition{}) {}
    explicit GiftBoxVisual(Definition definition);

    engine::SkeletonRenderer& SkeletonAnimation() const { return _skeletonAnimation; }
    engine::BoxCollider& BoundsCollider() const { return _boundsCollider; }

    void InitializeGiftBox();
    /// Shows from the next `InitializeGiftBox` on, which also runs before the first frame.
    void ApplyPattern(const GiftBoxVisualPattern& pattern);
    GiftBoxVisualPattern GetPattern() const { return {_look.patternSkin, _look.bowSkin, _look.colorAnim}; }
    GiftBoxVisualPattern RandomizePattern(bool update = false);
    void ChangeSize(float width, float height, float scale = 1);
    void ChangeShape(Shape shape);
    /// On for a box that stands in water, which then hides the box's foot.
    void SetMaterialOverrides(bool isZWriteEnabled);

    void PlayIdleAnimations();
    void PlayClickAnimation();
    /// Once the confetti has settled, the box's node is destroyed, or with `disableOnly` deactivated.
    void PlayUnboxAnimation(bool disableOnly = false);
    /// Runs after each click that unboxes it, for as long as `owner` lives.
    void SetUnboxEvent(engine::Owner owner, std::function<void()> action) {
        _onUnboxEvent.Subscribe(owner, std::move(action));
    }
    /// 0 for an animation that the rig lacks.
    engine::Seconds GetAnimationDuration(std::string_view name) const;

    void OnFirstRun() override;
    void OnPointerDown(const engine::ui::PointerEvent&) override { PlayClickAnimation(); }
    void OnPointerUp(const engine::ui::PointerEvent&) override { PlayIdleAnimations(); }
    void OnPointerClick(const engine::ui::PointerEvent& event) override;

private:
    void ApplySkinsAndColor();
    void ApplyDimensions();
    void FitCollider();
    void PlayLayer(int track, std::string_view animation, float weight);
    engine::Routine FadeOut(engine::Seconds duration);

    struct FollowedArea {
        ColliderArea area;
        engine::BoneFollower& topBoneFollower;
        engine::BoneFollower& botBoneFollower;
    };

    Definition _look;
    /// The scaled and offset holder of the rig.
    engine::Node& _container;
    engine::SkeletonRenderer& _skeletonAnimation;
    engine::BoxCollider& _boundsCollider;
    std::vector<FollowedArea> _colliderAreas;
    /// Raised after a click has unboxed it.
    engine::Event<> _onUnboxEvent;
};

} // namespace lumbrook
