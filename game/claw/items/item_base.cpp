/*
 * Gives an item its round body and takes it from lying in play to being collected. `Init` sets the
 * limits, and `UpdateManually`, meant to run once a frame since it adds up frame time, brings
 * gravity back after a change of body type has removed it. Being static is the mark of a collected
 * item: it silences the collision event and turns a second `Collect` into nothing.
 */
#include "game/claw/items/item_base.hpp"

#include "engine/tween/tweens.hpp"
#include "game/foundation/utils/global_tags.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

RigidBodyDefinition BodyOf(const ItemTemplate& item) {
    // The damping stands in for rolling resistance, without which a pile of balls never comes to rest.
    return {.shape = CircleShape{item.radius},
            .mass = item.mass,
            .friction = 0.3f,
            .bounciness = 0.1f,
            .angularDamping = 9};
}

} // namespace

// `_template` has to stay declared before `rigidBody2D`, because the body is built from it and
// members initialise in the order of declaration.
ItemBase::ItemBase(ItemTemplate itemTemplate, SpriteRenderer* spriteRenderer)
    : spriteRenderer(spriteRenderer), _template(std::move(itemTemplate)),
      rigidBody2D(GetNode().Add<RigidBody>(BodyOf(_template))), circleCollider(rigidBody2D) {
    rigidBody2D.ContactBegan.Subscribe(this, [this] {
        if (!IsStatic() && (_template.tag == GlobalTags::COLLECTABLE || _template.tag == GlobalTags::BLOCKER)) {
            OnCollisionEntered.Raise(*this);
        }
    });
}

void ItemBase::Init(Vec2 maxVelocity, float maxGravityScale, float gravityUpdateSpeed, Seconds gravityUpdateDelay,
                    std::optional<HubAreaType> areaOverride) {
    this->maxVelocity = maxVelocity;
    this->maxGravityScale = maxGravityScale;
    this->gravityUpdateSpeed = gravityUpdateSpeed;
    this->gravityUpdateDelay = gravityUpdateDelay;
    this->areaOverride = areaOverride;
}

const ItemGraphicData& ItemBase::GraphicData() const {
    if (!graphicData) {
        graphicData.emplace(spriteRenderer ? spriteRenderer->GetSprite() : Sprite(_template.sprite));
    }
    return *graphicData;
}

void ItemBase::SetSortingOrder(int layerId) {
    if (spriteRenderer) {
        spriteRenderer->SetSortingLayer(layerId);
    }
}

void ItemBase::SetPosition(Vec2 position) {
    GetNode().SetPosition({position, GetNode().Position().z});
}

// With a limit of 3, a mass of 0.25 turns a scale of 2 into 1.5, and a mass of 1 turns it into 0.
void ItemBase::SetGravityScale(float scale) {
    rigidBody2D.SetGravityScale(std::min(scale - rigidBody2D.Mass() * scale, maxGravityScale));
}

void ItemBase::SetPhysicsType(BodyType type) {
    // Setting the same type again must not restart the gravity delay or stop a moving item.
    if (rigidBody2D.Type() == type) {
        return;
    }
    gravityUpdateDelayCounter = 0;
    rigidBody2D.SetVelocity({0, 0});
    rigidBody2D.SetAngularVelocity(0);
    rigidBody2D.SetGravityScale(0);
    rigidBody2D.SetType(type);
}

void ItemBase::AddExplosionForce(float force, float radius, Vec2 epicentre) {
    const Vec2 away = Position() - epicentre;
    // Full strength at the epicentre, none at the radius: mass 0.5, force 10, radius 4 and
    // distance 1 give 0.75 of 5, so 3.75, and an impulse of 15.
    const float strength = Lerp(0.0f, rigidBody2D.Mass() * force, 1 - glm::length(away) / radius);
    // Skips the gradual return of gravity, so a thrown item falls at full weight at once.
    rigidBody2D.SetGravityScale(maxGravityScale);
    rigidBody2D.AddImpulse(Normalized(away) * strength * radius);
}

void ItemBase::Collect(bool isAnimated) {
    if (IsStatic()) {
        return;
    }
    SetPhysicsType(BodyType::Static);
    GetNode().SetLocalScale(1);
    circleCollider.SetEnabled(false);
    if (isAnimated) {
        // Older tweens on the node would fight the shrinking over its scale.
        tween::Kill(GetNode());
        tween::Scale(GetNode(), 0, _template.hideTime).SetEase(_template.hideEase).OnComplete([this] { Hide(); });
    }
}

void ItemBase::Hide() {
    GetNode().SetActive(false);
}

void ItemBase::UpdateManually() {
    // With a delay of 0.5 s, a speed of 2 and a limit of 1, gravity stays at 0 for half a second
    // and is full about half a second later.
    if (rigidBody2D.Type() == BodyType::Dynamic && rigidBody2D.GravityScale() < maxGravityScale &&
        gravityUpdateDelayCounter >= gravityUpdateDelay) {
        rigidBody2D.SetGravityScale(rigidBody2D.GravityScale() + Time::Delta() * gravityUpdateSpeed);
    }
    gravityUpdateDelayCounter += Time::Delta();
    rigidBody2D.SetVelocity(glm::min(rigidBody2D.Velocity(), maxVelocity));
    if (GetNode().LocalScale() != Vec3(1)) {
        GetNode().SetLocalScale(1);
    }
}

} // namespace lumbrook::claw
