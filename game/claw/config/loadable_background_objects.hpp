#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/storage/record.hpp"

#include <optional>
#include <string>
#include <vector>

namespace lumbrook::claw {

class BackgroundAnimation;
class BackgroundParallax;

/// The scenery behind one area's pile: layers that slide with the camera, from back to front, and the things that
/// wander on them. It is made from the area's template, its definition.
class LoadableBackgroundObjects final : public engine::Component {
public:
    struct Definition {
        /// A sprite or a particle effect, once at each of the places.
        struct Prop {
            std::string sprite;
            std::string effect;
            /// x, y and the scale, which mirrors it when negative.
            std::vector<engine::Vec3> at;
            /// Stretches the sprite, or repeats it if it is `tiled`.
            std::optional<engine::Vec2> size;
            bool tiled = false;

            ENGINE_RECORD(sprite, effect, at, size, tiled)
        };

        struct Parallax {
            /// The share of the camera's movement that it follows: the more, the farther it seems.
            float parallaxAmount = 0;
            std::vector<Prop> props;

            ENGINE_RECORD(parallaxAmount, props)
        };

        /// A picture that walks from its place to a target on one of the layers.
        struct Animation {
            /// The index of its layer.
            int layer = 0;
            /// How many of the layer's props it is drawn over; all of them when left out.
            std::optional<int> over;
            std::string sprite;
            /// x, y and the scale, which mirrors it when negative.
            engine::Vec3 at{0, 0, 1};
            /// In the layer's coordinates.
            engine::Vec2 targetPoint{0};
            /// Walks a second.
            float speed = 0.05f;
            bool swing = false;
            /// It turns and walks back, rather than jumping back.
            bool pingPong = false;

            ENGINE_RECORD(layer, over, sprite, at, targetPoint, speed, swing, pingPong)
        };

        std::vector<Parallax> parallaxObjects;
        std::vector<Animation> animatedObjects;

        ENGINE_RECORD(parallaxObjects, animatedObjects)
    };

    explicit LoadableBackgroundObjects(const Definition& definition);

    /// Sets the layers following `target`, then starts the walks.
    void Init(const engine::Node& target);
    void UpdateManually();

    std::vector<BackgroundParallax*> parallaxObjects;
    std::vector<BackgroundAnimation*> animatedObjects;

private:
    void AddProp(engine::Node& layer, const Definition::Prop& prop, engine::Vec3 place);
    void AddAnimation(engine::Node& layer, const Definition::Animation& animation);

    int _order = 0;
};

} // namespace lumbrook::claw
