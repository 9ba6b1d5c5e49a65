#pragma once

#include "engine/core/event.hpp"
#include "engine/render/bounds.hpp"
#include "engine/scene/component.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One bit for each of the 32 collider layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

struct Volume;

struct ColliderDefinition {
    /// In the node's space.
    Vec3 center{0};
    int layer = 0;
    std::string tag{};
    /// A trigger reports the colliders that enter and leave it. Queries find it like any other.
    bool isTrigger = false;
};

/// A 3D shape that rays and overlap queries find (see `Picking`) while it is enabled and its node is active.
/// It follows its node at once and pushes nothing.
class Collider : public Component {
public:
    /// Raised on a trigger with the other collider. One that is switched off inside leaves; a destroyed one does not.
    Event<Collider&> TriggerEntered;
    Event<Collider&> TriggerExited;

    ~Collider() override;

    /// All that exist, active or not, oldest first.
    static const std::vector<Collider*>& All();

    Vec3 Center() const { return _definition.center; }
    int Layer() const { return _definition.layer; }
    const std::string& Tag() const { return _definition.tag; }
    bool IsTrigger() const { return _definition.isTrigger; }

    Bounds WorldBounds() const;
    virtual Volume WorldVolume() const = 0;
    /// Raises a trigger's events for what changed since the last call.
    void UpdateContacts();

protected:
    explicit Collider(ColliderDefinition definition);

private:
    ColliderDefinition _definition;
    std::vector<Ref<Collider>> _contacts;
};

/// A ball. The node's largest scale sizes it.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, ColliderDefinition definition = {})
        : Collider(std::move(definition)), _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    Volume WorldVolume() const override;

private:
    float _radius;
};

/// A ball drawn out along a local axis; the height includes both caps.
class CapsuleCollider final : public SphereCollider {
public:
    CapsuleCollider(float radius, float height, ColliderDefinition definition = {}, Axis axis = Axis::Y)
        : SphereCollider(radius, std::move(definition)), _height(height), _axis(axis) {}

    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    Volume WorldVolume() const override;

private:
    float _height;
    Axis _axis;
};

/// A box that turns and scales with its node.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), ColliderDefinition definition = {})
        : Collider(std::move(definition)), _size(size) {}

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { _size = size; }
    Volume WorldVolume() const override;

private:
    Vec3 _size;
};

} // namespace engine
