#include "game/claw/machine/scenery.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tweens.hpp"

namespace lumbrook::claw {

using namespace engine;

void BackgroundParallax::Init(const Node& target) {
    this->target = &target;
    initialPositionX = GetNode().LocalPosition().x;
}

void BackgroundParallax::UpdateManually() {
    const Vec3 position = GetNode().LocalPosition();
    GetNode().SetLocalPosition({target->LocalPosition().x * parallaxAmount + initialPositionX, position.y, position.z});
}

Scenery::Scenery(const LoadableBackgroundObjects& objects, const Node& parallaxTarget) {
    GetNode().Add<SortingGroup>();
    int order = 0;
    for (const LoadableBackgroundObjects::Layer& layer : objects.layers) {
        Node& node = GetNode().AddChild("Layer");
        _parallaxObjects.push_back(&node.Add<BackgroundParallax>(layer.parallaxAmount));
        _parallaxObjects.back()->Init(parallaxTarget);
        for (const LoadableBackgroundObjects::Prop& prop : layer.props) {
            for (const Vec3 place : prop.at) {
                AddProp(node, prop, place, order++);
            }
        }
    }
}

void Scenery::AddProp(Node& layer, const LoadableBackgroundObjects::Prop& prop, Vec3 place, int order) {
    Node& node = layer.AddChild("Prop", {place.x, place.y, 0});
    node.SetLocalScale({place.z, std::abs(place.z), 1});
    if (!prop.effect.empty()) {
        node.Add<ParticleSystem>(prop.effect, ParticleOptions{.order = order});
        return;
    }
    auto& picture =
        node.Add<SpriteRenderer>(SpriteRendererDefinition{.sprite = prop.sprite,
                                                          .order = order,
                                                          .size = prop.size,
                                                          .mode = prop.tiled ? SpriteMode::Tiled : SpriteMode::Plain});
    if (prop.wind > 0) {
        picture.SetWind(Wind{.strength = prop.wind, .timeOffset = place.x});
    }
    if (prop.spin != 0) {
        tween::LocalRotate(node, {0, 0, 360 * Sign(prop.spin)}, 360 / std::abs(prop.spin), tween::Turn::By)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::FOREVER);
    }
    if (prop.path) {
        _animatedObjects.push_back(&node.Add<BackgroundAnimation>(picture, *prop.path));
        _animatedObjects.back()->Init();
    }
}

void Scenery::UpdateManually() {
    for (BackgroundParallax* layer : _parallaxObjects) {
        layer->UpdateManually();
    }
    for (BackgroundAnimation* animation : _animatedObjects) {
        animation->UpdateManually();
    }
}

} // namespace lumbrook::claw
