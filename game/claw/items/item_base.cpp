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

ItemBase::ItemBase(ItemTemplate itemTemplate, ItemGraphicData graphicData, SpriteRenderer* spriteRenderer)
    : spriteRenderer(spriteRenderer), _template(std::move(itemTemplate)), _graphicData(std::move(graphicData)),
      _body(GetNode().Add<RigidBody>(BodyOf(_template))) {
    _body.ContactBegan.Subscribe(this, [this] {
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

void ItemBase::SetSortingOrder(int layerId) {
    if (spriteRenderer) {
        spriteRenderer->SetSortingLayer(layerId);
    }
}

void ItemBase::SetPosition(Vec2 position) {
    GetNode().SetPosition({position, GetNode().Position().z});
}

void ItemBase::SetGravityScale(float scale) {
    _body.SetGravityScale(std::min(scale - _body.Mass() * scale, maxGravityScale));
}

void ItemBase::SetPhysicsType(BodyType type) {
    if (_body.Type() == type) {
        return;
    }
    gravityUpdateDelayCounter = 0;
    _body.SetVelocity({0, 0});
    _body.SetAngularVelocity(0);
    _body.SetGravityScale(0);
    _body.SetType(type);
}

void ItemBase::AddExplosionForce(float force, float radius, Vec2 epicentre) {
    const Vec2 away = Position() - epicentre;
    const float strength = Lerp(0.0f, _body.Mass() * force, 1 - glm::length(away) / radius);
    _body.SetGravityScale(maxGravityScale);
    _body.AddImpulse(Normalized(away) * strength * radius);
}

void ItemBase::Collect(bool isAnimated) {
    if (IsStatic()) {
        return;
    }
    SetPhysicsType(BodyType::Static);
    GetNode().SetLocalScale(1);
    _body.SetEnabled(false);
    if (isAnimated) {
        tween::Kill(GetNode());
        tween::Scale(GetNode(), 0, _template.hideTime).SetEase(_template.hideEase).OnComplete([this] { Hide(); });
    }
}

void ItemBase::Hide() {
    GetNode().SetActive(false);
}

void ItemBase::UpdateManually() {
    if (_body.Type() == BodyType::Dynamic && _body.GravityScale() < maxGravityScale &&
        gravityUpdateDelayCounter >= gravityUpdateDelay) {
        _body.SetGravityScale(_body.GravityScale() + Time::Delta() * gravityUpdateSpeed);
    }
    gravityUpdateDelayCounter += Time::Delta();
    _body.SetVelocity(glm::min(_body.Velocity(), maxVelocity));
    if (GetNode().LocalScale() != Vec3(1)) {
        GetNode().SetLocalScale(1);
    }
}

} // namespace lumbrook::claw
