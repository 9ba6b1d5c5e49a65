#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/ease.hpp"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Renderer;
}

namespace lumbrook {

/// Swings values of its node between where they began and an end value, for as long as its owner steps it.
class ManualBasicObjectAnimator : public engine::Component {
public:
    enum class ActionType { Move, Scale, Color, Fade, Rotate };

    struct BasicAnimationEntry {
        ActionType action = ActionType::Move;
        /// A local position, scale or Euler angles; red, green and blue; or an alpha in x.
        engine::Vec3 endValue{0};
        /// One way.
        engine::Seconds duration = 1;
        engine::Ease ease = engine::Ease::Linear;
        /// A label for whoever reads the layout.
        std::string name;
        /// Where the swing begins: taken when the animator is made.
        engine::Vec3 startValue{0};
        /// The ease as a function of the time and the duration, and the way from start to end.
        std::function<float(float time, float duration)> easeFunction;
        engine::Vec3 valueDiff{0};
        engine::Seconds time = 0;
        bool isForward = true;

        ActionType Action() const { return action; }
        engine::Vec3 StartValue() const { return startValue; }
    };

    struct Definition {
        std::vector<BasicAnimationEntry> animations;
        /// What Color and Fade act on.
        engine::Renderer* graphic = nullptr;
        /// Waited after each activation; with `randomDelay`, anything up to it.
        engine::Seconds delay = 0;
        bool randomDelay = false;
    };

    explicit ManualBasicObjectAnimator(Definition definition) : _definition(std::move(definition)) {}

    void UpdateManual();

    void OnCreate() override;
    void OnActivate() override;

private:
    engine::Vec3 Read(ActionType action) const;
    void Apply(ActionType action, engine::Vec3 value);

    Definition _definition;
    engine::Seconds _currentDelay = 0;
};

/// The same, stepping itself.
class BasicObjectAnimator final : public ManualBasicObjectAnimator {
public:
    using ManualBasicObjectAnimator::ManualBasicObjectAnimator;

    void OnUpdate() override { UpdateManual(); }
};

} // namespace lumbrook
