#include "maker/club/feedback/fade_rt_effect.hpp"

#include "engine/tween/tweens.hpp"

namespace quillora::subscription {

void FadeRTEffect::PerformFade() {
    PerformFade(_options.startingColor, _options.endingColor, _options.overTime, _options.initialDelay);
}

void FadeRTEffect::PerformFade(engine::Color starting, engine::Color ending, engine::Seconds time,
                               engine::Seconds delay) {
    Cancel();
    _objectToFade.SetColor(starting);
    _animation = engine::tween::Tint(_objectToFade, ending, time).SetDelay(delay).SetEase(_options.fadeCurve);
}

void FadeRTEffect::PerformInverseFade(engine::Seconds time, engine::Seconds delay) {
    PerformFade(_options.endingColor, _options.startingColor, time, delay);
}

} // namespace quillora::subscription
