/*
 * Turns a definition of layers, props and animations into nodes, then keeps them moving. The
 * constructor builds everything in drawing order, with one running counter that hands out the
 * sorting orders. `Init` must follow before the first `UpdateManually`: it gives the layers their
 * target and records where the animations start.
 */
#include "game/claw/machine/scenery.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/node.hpp"

#include <climits>
#include <utility>

namespace lumbrook::claw {

using namespace engine;

void BackgroundParallax::Init(const Node& target) {
    this->target = &target;
    initialPositionX = GetNode().LocalPosition().x;
}

void BackgroundParallax::UpdateManually() {
    const Vec3 position = GetNode().LocalPosition();
    // Computed afresh from the target's place, so no error builds up over time. With an amount of
    // 0.5 and an initial x of 1, a target at x = 4 puts the layer at 3.
    GetNode().SetLocalPosition({target->LocalPosition().x * parallaxAmount + initialPositionX, position.y, position.z});
}

LoadableBackgroundObjects::LoadableBackgroundObjects(const Definition& objects) {
    GetNode().Add<SortingGroup>();
    for (std::size_t index = 0; index < objects.parallaxObjects.size(); ++index) {
        const Definition::Parallax& parallax = objects.parallaxObjects[index];
        Node& layer = GetNode().AddChild("Layer");
        parallaxObjects.push_back(&layer.Add<BackgroundParallax>(parallax.parallaxAmount));
        // True when the animation belongs to this layer and goes in after `count` props. With
        // three props, an `over` of 1 draws it between the first and the second; a missing or
        // larger value is cut to 3 and draws it over them all.
        const auto drawnOver = [&](const Definition::Animation& animation, std::size_t count) {
            return std::cmp_equal(animation.layer, index) &&
                   std::min<std::size_t>(animation.over.value_or(INT_MAX), parallax.props.size()) == count;
        };
        // Runs once more than there are props, for the animations that lie over the last one. The
        // break below keeps that extra round from reading past the end of the props.
        for (std::size_t count = 0; count <= parallax.props.size(); ++count) {
            for (const Definition::Animation& animation : objects.animatedObjects) {
                if (drawnOver(animation, count)) {
                    AddAnimation(layer, animation);
                }
            }
            if (count == parallax.props.size()) {
                break;
            }
            // A prop is repeated at each of its places, yet counts once for `over`.
            for (const Vec3 place : parallax.props[count].at) {
                AddProp(layer, parallax.props[count], place);
            }
        }
    }
}

void LoadableBackgroundObjects::AddProp(Node& layer, const Definition::Prop& prop, Vec3 place) {
    Node& node = layer.AddChild("Prop", {place.x, place.y, 0});
    // `place.z` is a scale whose sign mirrors the picture: -1.5 becomes (-1.5, 1.5), flipped
    // sideways but still upright.
    node.SetLocalScale({place.z, std::abs(place.z), 1});
    // An effect takes precedence, and the sprite of such a prop is ignored.
    if (!prop.effect.empty()) {
        node.Add<ParticleSystem>(prop.effect, ParticleOptions{.order = _order++});
        return;
    }
    node.Add<SpriteRenderer>(SpriteRendererDefinition{.sprite = prop.sprite,
                                                      .order = _order++,
                                                      .size = prop.size,
                                                      .mode = prop.tiled ? SpriteMode::Tiled : SpriteMode::Plain});
}

void LoadableBackgroundObjects::AddAnimation(Node& layer, const Definition::Animation& animation) {
    Node& node = layer.AddChild("Animation");
    Node& picture = node.AddChild("Picture", {animation.at.x, animation.at.y, 0});
    picture.SetLocalScale({animation.at.z, std::abs(animation.at.z), 1});
    auto& renderer =
        picture.Add<SpriteRenderer>(SpriteRendererDefinition{.sprite = animation.sprite, .order = _order++});
    // A sibling of the picture, not its child, so it stays put while the picture moves. Its place
    // is measured from the layer's origin, not from `animation.at`.
    Node& target = node.AddChild("TargetPoint", {animation.targetPoint, 0});
    animatedObjects.push_back(
        &node.Add<BackgroundAnimation>(renderer, target, animation.speed, animation.swing, animation.pingPong));
}

void LoadableBackgroundObjects::Init(const Node& target) {
    for (BackgroundParallax* layer : parallaxObjects) {
        layer->Init(target);
    }
    for (BackgroundAnimation* animation : animatedObjects) {
        animation->Init();
    }
}

void LoadableBackgroundObjects::UpdateManually() {
    for (BackgroundParallax* layer : parallaxObjects) {
        layer->UpdateManually();
    }
    for (BackgroundAnimation* animation : animatedObjects) {
        animation->UpdateManually();
    }
}

} // namespace lumbrook::claw
