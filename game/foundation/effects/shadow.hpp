#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class SpriteRenderer;
}

namespace lumbrook {

/// A patch on the ground under a raised object, smaller and fainter the higher that is. It draws on its own node,
/// which should not be beneath the object, and is hidden at first.
class Shadow final : public engine::Component {
public:
    struct Definition {
        engine::Ref<engine::Node> followObject;
        engine::Vec3 followOffset{0};
        /// From this height on it is invisible.
        float maxHeigth = 8;
        engine::Vec2 minScale{0.15f, 0.3f};
        engine::Vec2 maxScale{1, 2};
        int sortingOrder = -5;
    };

    explicit Shadow(const Definition& definition);

    void SetShadowActive(bool active);
    void OnLateUpdate() override;

private:
    Definition _definition;
    /// The shadow's sprite, on the component's own node.
    engine::SpriteRenderer& _shadowRend;
    bool _activeShadow = true;
};

} // namespace lumbrook
