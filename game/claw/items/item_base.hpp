#pragma once

#include "engine/render/renderers/sprite_renderer.hpp"
#include "game/claw/config/game_config.hpp"
#include "game/claw/items/collected_item_data.hpp"
#include "game/claw/items/i_collideable.hpp"
#include "game/claw/items/i_detectable_item.hpp"
#include "game/foundation/effects/effect_type.hpp"
#include "game/foundation/ui/item_graphic.hpp"

namespace lumbrook::claw {

/// A round thing that lies in the machine: a coin, a diamond, a material or bonus energy, and the base of the other
/// kinds. It starts dynamic; once it is static or inactive it counts as gone.
class ItemBase : public ICollideable, public IDetectableItem {
public:
    /// How it shrinks away once it is won.
    struct HideAnimation {
        engine::Seconds hideTime = 0;
        engine::Ease hideEase = engine::Ease::Linear;
    };

    /// Its body touched another, while it is in play and tagged as a thing to collect or a thing in the way.
    engine::Event<ItemBase&> OnCollisionEntered;

    /// An egg is drawn by its rig and has no sprite renderer.
    ItemBase(ItemTemplate itemTemplate, engine::SpriteRenderer* spriteRenderer);

    /// Its physics limits; an egg looks as it does in `areaOverride`, or else in the current area.
    void Init(engine::Vec2 maxVelocity, float maxGravityScale, float gravityUpdateSpeed,
              engine::Seconds gravityUpdateDelay, std::optional<HubAreaType> areaOverride);

    /// The name of its type; each other kind names what it is.
    virtual std::string Key() const { return std::string(engine::NameOf(Type())); }
    ItemType Type() const final { return _template.type; }
    ItemSize Size() const { return _template.size; }
    float Radius() const final { return _template.radius; }
    engine::Vec2 Position() const final { return ICollideable::Position(); }
    /// What popups show for it, made from its sprite the first time it is asked for.
    virtual const ItemGraphicData& GraphicData() const;
    std::optional<HubAreaType> AreaOverride() const { return areaOverride; }
    HideAnimation HideAnimationProperties() const { return {_template.hideTime, _template.hideEase}; }
    CollectedItemData AsPrize() const { return {Key(), Type(), Size(), Position(), GraphicData()}; }
    EffectType EffectOnCollision() const override { return EffectType::Impact; }
    engine::RigidBody& Collider() const { return circleCollider; }
    bool IsStatic() const { return rigidBody2D.Type() == engine::BodyType::Static; }
    bool IsDeactivated() const { return IsStatic() || !GetNode().IsActiveInScene(); }

    virtual void SetSortingOrder(int layerId);
    /// Moves the body there.
    void SetPosition(engine::Vec2 position);
    void SetVelocity(engine::Vec2 velocity) { rigidBody2D.SetVelocity(velocity); }
    /// The heavier the item, the less of `scale` it gets.
    void SetGravityScale(float scale);
    /// A change stops the item and takes its gravity away, to be regained little by little.
    void SetPhysicsType(engine::BodyType type);
    void AddExplosionForce(float force, float radius, engine::Vec2 epicentre);
    /// Takes it out of play. Without the animation it stays visible, for the caller to hide.
    void Collect(bool isAnimated);
    void Hide();
    void UpdateManually();

protected:
    const ItemTemplate& Template() const { return _template; }

    engine::SpriteRenderer* spriteRenderer;
    /// Made by the first `GraphicData`, and kept.
    mutable std::optional<ItemGraphicData> graphicData;

private:
    ItemTemplate _template;
    engine::RigidBody& rigidBody2D;
    /// Our bodies carry their own shape: the item's circle is the body seen as what it touches with.
    engine::RigidBody& circleCollider;
    engine::Vec2 maxVelocity{0};
    float maxGravityScale = 1;
    float gravityUpdateSpeed = 1;
    engine::Seconds gravityUpdateDelay = 0;
    engine::Seconds gravityUpdateDelayCounter = 0;
    std::optional<HubAreaType> areaOverride;
};

} // namespace lumbrook::claw
