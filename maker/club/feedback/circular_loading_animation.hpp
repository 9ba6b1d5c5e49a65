#pragma once

#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"

namespace quillora::subscription {

/// A ring of circles that spreads, turns and gathers, over and over.
class CircularLoadingAnimation final : public engine::Component {
public:
    struct Options {
        float radius = 50;
        float initialAngleOffset = 0;
        engine::Seconds moveInOutTime = 0.15F;
        float rotateByDegrees = 180;
        engine::Seconds rotateTime = 0.15F;
        engine::Seconds delay = 0;
    };

    /// The holder's children are the circles.
    CircularLoadingAnimation(engine::Node& holder, const Options& options)
        : holder(holder), radius(options.radius), initialAngleOffset(options.initialAngleOffset),
          moveInOutTime(options.moveInOutTime), rotateByDegrees(options.rotateByDegrees),
          rotateTime(options.rotateTime), delay(options.delay) {}

    void StartAnimation();

    void OnDeactivate() override;

private:
    void Spread(float share);

    engine::Node& holder;
    float radius;
    float initialAngleOffset;
    engine::Seconds moveInOutTime;
    float rotateByDegrees;
    engine::Seconds rotateTime;
    engine::Seconds delay;
    /// The circles, taken from the holder when the animation first starts.
    std::optional<std::vector<engine::Ref<engine::Node>>> children;
    engine::Tween _round;
};

} // namespace quillora::subscription
