#pragma once

#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "game/hub/world/objects/touch_kind.hpp"

#include <functional>

namespace lumbrook::hub {

class WorldFade;

/// Finds the touchable object under a point of the screen or around a point of the world. It allocates nothing.
class TouchableDetector {
public:
    template <class T>
    using Precondition = std::function<bool(T&)>;

    TouchableDetector(const engine::Camera& camera, const WorldFade& fade) : _camera(camera), _fade(fade) {}

    engine::Vec3 GetWorldToScreenPosition(engine::Vec3 world) const { return _camera.WorldToScreen(world); }
    engine::Vec3 GetScreenToWorldPosition(engine::Vec3 screen) const { return _camera.ScreenToWorld(screen); }

    /// The nearest one under the point that the world fade does not cover.
    template <class T>
    T* TryGetTouchable(engine::Vec2 screenPosition, TouchKind kind, const Precondition<T>& precondition = {}) const {
        engine::Node* node = FindUnder(screenPosition, kind, Accepting(precondition));
        return node ? node->Get<T>() : nullptr;
    }

    /// Of those that touch the ball, the one nearest to the camera, whether the world is faded or not.
    template <class T>
    T* TryGetOverlappingTouchable(engine::Vec3 worldPosition, float radius, TouchKind kind,
                                  const Precondition<T>& precondition = {}) const {
        engine::Node* node = FindAround(worldPosition, radius, kind, Accepting(precondition));
        return node ? node->Get<T>() : nullptr;
    }

private:
    using NodeFilter = Precondition<engine::Node>;

    template <class T>
    static NodeFilter Accepting(const Precondition<T>& precondition) {
        return [&precondition](engine::Node& node) {
            T* object = node.Get<T>();
            return object && (!precondition || precondition(*object));
        };
    }

    engine::Node* FindUnder(engine::Vec2 screenPosition, TouchKind kind, const NodeFilter& accepts) const;
    engine::Node* FindAround(engine::Vec3 worldPosition, float radius, TouchKind kind, const NodeFilter& accepts) const;

    const engine::Camera& _camera;
    const WorldFade& _fade;
};

} // namespace lumbrook::hub
