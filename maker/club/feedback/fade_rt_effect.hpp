#pragma once

#include "engine/render/renderer.hpp"
#include "engine/tween/tween.hpp"

namespace quillora::subscription {

/// Fades a graphic from one colour to another.
class FadeRTEffect final : public engine::Component {
public:
    struct Options {
        engine::Color startingColor = engine::colors::CLEAR;
        engine::Color endingColor = engine::colors::BLACK;
        engine::Seconds overTime = 0.5F;
        engine::Seconds initialDelay = 0.25F;
        engine::Curve fadeCurve{{0, 0}, {1, 1}};
    };

    FadeRTEffect(engine::Renderer& objectToFade, Options options)
        : objectToFade(objectToFade), initialDelay(options.initialDelay), overTime(options.overTime),
          fadeCurve(std::move(options.fadeCurve)), startingColor(options.startingColor),
          endingColor(options.endingColor) {}

    void PerformFade();
    void PerformFade(engine::Color starting, engine::Color ending, engine::Seconds time, engine::Seconds delay);
    void PerformInverseFade(engine::Seconds time, engine::Seconds delay);
    void Cancel() { animationID.Kill(); }

    void OnDeactivate() override { Cancel(); }

private:
    engine::Renderer& objectToFade;
    engine::Seconds initialDelay;
    engine::Seconds overTime;
    engine::Curve fadeCurve;
    engine::Color startingColor;
    engine::Color endingColor;
    engine::Tween animationID;
};

} // namespace quillora::subscription
