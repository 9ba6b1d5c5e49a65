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
    CircularLoadingAnimation(engine::Node& holder, const Options& options) : _holder(holder), _options(options) {}

    void StartAnimation();

    void OnDeactivate() override;

private:
    void Spread(float share);

    engine::Node& _holder;
    Options _options;
    engine::Tween _round;
};

} // namespace quillora::subscription
