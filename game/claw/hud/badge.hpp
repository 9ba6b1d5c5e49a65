#pragma once

#include "engine/scene/node.hpp"
#include "engine/tween/tweens.hpp"

#include <functional>

/// Pops a small mark of the interface in or out. Either stops whatever the mark was doing.
namespace lumbrook::claw::badge {

inline constexpr engine::Seconds SHOW_TIME = 0.45f;

inline engine::Tween Show(engine::Node& mark, engine::Seconds time = SHOW_TIME) {
    engine::tween::Kill(mark);
    mark.SetLocalScale(0);
    mark.SetActive(true);
    return engine::tween::Scale(mark, 1, time).SetEase(engine::Ease::OutBack);
}

inline engine::Tween Hide(engine::Node& mark, engine::Seconds time = SHOW_TIME / 2, std::function<void()> then = {}) {
    engine::tween::Kill(mark);
    return engine::tween::Scale(mark, 0, time)
        .SetEase(engine::Ease::InBack)
        .OnComplete([&mark, then = std::move(then)] {
            mark.SetActive(false);
            if (then) {
                then();
            }
        });
}

} // namespace lumbrook::claw::badge
