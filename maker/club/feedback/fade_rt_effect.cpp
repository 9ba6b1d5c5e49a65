#include "maker/club/feedback/fade_rt_effect.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/rect_transform.hpp"

namespace quillora::subscription {

void FadeRTEffect::PerformFade() {
    PerformFade(startingColor, endingColor, overTime, initialDelay);
}

void FadeRTEffect::PerformFade(engine::Color starting, engine::Color ending, engine::Seconds time,
                               engine::Seconds delay) {
    Cancel();
    animationID = engine::tween::Tint(objectToFade, starting, 0).OnComplete([this, ending, time, delay] {
        animationID = engine::tween::Tint(objectToFade, ending, time)
                          .SetDelay(delay)
                          .SetEase(fadeCurve)
                          .SetOwner(this)
                          .OnUpdate([this] {
                              if (auto* rect = objectToFade.GetNode().Get<engine::ui::RectTransform>()) {
                                  engine::ui::Layout::MarkDirty(*rect);
                              }
                          });
    });
    animationID.SetOwner(this);
}

void FadeRTEffect::PerformInverseFade(engine::Seconds time, engine::Seconds delay) {
    PerformFade(endingColor, startingColor, time, delay);
}

} // namespace quillora::subscription
