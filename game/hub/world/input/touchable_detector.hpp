#pragma once

#include "engine/input/picking.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "game/hub/world/objects/touch_kind.hpp"

#include <array>
#include <functional>

namespace lumbrook::hub {

class WorldFade;

/// Finds the touchable object under a point of the screen or around a point of the world. It allocates nothing.
class TouchableDetector {
public:
    template <class T>
    using Precondition = std::function<bool(T&)>;

    /// Hits past these are not seen.
    static constexpr std::size_t MAX_HIT_COUNT = 20;
    static constexpr float MAX_RAYCAST_DISTANCE = 30;

    TouchableDetector(const engine::Camera& camera, const WorldFade& fade) : _camera(camera), _fade(fade) {}

    /// The collider's `T`, if it carries the tag and a `T` that the precondition accepts.
    template <class T>
    static T* TryGetCollisionObject(const engine::Collider& collider, std::string_view globalTag,
                                    const Precondition<T>& precondition = {}) {
        if (collider.Tag() != globalTag) {
            return nullptr;
        }
        T* object = collider.GetNode().Get<T>();
        return object && (!precondition || precondition(*object)) ? object : nullptr;
    }

    engine::Vec3 GetWorldToScreenPosition(engine::Vec3 world) const { return _camera.WorldToScreen(world); }
    engine::Vec3 GetScreenToWorldPosition(engine::Vec3 screen) const { return _camera.ScreenToWorld(screen); }

    /// The nearest one under the point that the world fade does not cover.
    template <class T>
    T* TryGetTouchable(engine::Vec3 screenPosition, std::string_view tag, int layerMask,
                       const Precondition<T>& precondition = {}) const {
        engine::Node* node = FindUnder({screenPosition.x, screenPosition.y}, layerMask, Accepting(tag, precondition));
        return node ? node->Get<T>() : nullptr;
    }

    /// Of those that touch the ball, the one nearest to the camera, whether the world is faded or not.
    template <class T>
    T* TryGetOverlappingTouchable(engine::Vec3 worldPosition, std::string_view tag, float radius, int layerMask,
                                  const Precondition<T>& precondition = {}) const {
        engine::Node* node = FindAround(worldPosition, radius, layerMask, Accepting(tag, precondition));
        return node ? node->Get<T>() : nullptr;
    }

private:
    using ColliderFilter = std::function<bool(const engine::Collider&)>;

    template <class T>
    static ColliderFilter Accepting(std::string_view globalTag, const Precondition<T>& precondition) {
        return [globalTag, &precondition](const engine::Collider& collider) {
            return TryGetCollisionObject<T>(collider, globalTag, precondition) != nullptr;
        };
    }

    engine::Node* FindUnder(engine::Vec2 screenPosition, int layer, const ColliderFilter& accepts) const;
    engine::Node* FindAround(engine::Vec3 worldPosition, float radius, int layer, const ColliderFilter& accepts) const;

    const engine::Camera& _camera;
    const WorldFade& _fade;
    /// Reused by every query, so that none allocates.
    mutable std::array<engine::RayHit, MAX_HIT_COUNT> _hits{};
    mutable std::array<engine::Collider*, MAX_HIT_COUNT> _overlaps{};
};

} // namespace lumbrook::hub
