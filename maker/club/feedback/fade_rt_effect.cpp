#include "maker/club/feedback/fade_rt_effect.hpp"

#include "engine/tween/tweens.hpp"

namespace quillora::subscription {

void FadeRTEffect::PerformFade() {
    PerformFade(startingColor, endingColor, overTime, initialDelay);
}

void FadeRTEffect::PerformFade(engine::Color starting, engine::Color ending, engine::Seconds time,
                               engine::Seconds delay) {
    Cancel();
    objectToFade.SetColor(starting);
    animationID = engine::tween::Tint(objectToFade, ending, time).SetDelay(delay).SetEase(fadeCurve);
}

void FadeRTEffect::PerformInverseFade(engine::Seconds time, engine::Seconds delay) {
    PerformFade(endingColor, startingColor, time, delay);
}

} // namespace quillora::subscription
