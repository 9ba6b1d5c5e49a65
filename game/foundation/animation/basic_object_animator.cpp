/*
 * Swings properties of a node or its graphic back and forth between a start and an end value.
 * `OnCreate` reads the start values from the object, `OnActivate` puts them back and sets the
 * delay, and `UpdateManual` then moves each entry along its own easing curve, independent of the
 * others.
 */
#include "game/foundation/animation/basic_object_animator.hpp"

#include "engine/core/random.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"

namespace lumbrook {

using namespace engine;

void ManualBasicObjectAnimator::OnCreate() {
    for (BasicAnimationEntry& entry : _definition.animations) {
        entry.startValue = Read(entry.Action());
        entry.valueDiff = entry.endValue - entry.startValue;
        // The easing is captured by value, so the function does not depend on the entry. At time
        // 0.5 of a duration of 2 it evaluates the curve at 0.25.
        entry.easeFunction = [ease = entry.ease](float time, float duration) {
            return Evaluate(ease, InverseLerp(0, duration, time), 0);
        };
    }
}

void ManualBasicObjectAnimator::OnActivate() {
    for (const BasicAnimationEntry& entry : _definition.animations) {
        Apply(entry.Action(), entry.StartValue());
    }
    _currentDelay = _definition.randomDelay ? Random::Range(0.0f, _definition.delay) : _definition.delay;
}

void ManualBasicObjectAnimator::UpdateManual() {
    // The frame that uses up the delay still returns, so movement begins on the next one.
    if (_currentDelay > 0) {
        _currentDelay -= Time::Delta();
        return;
    }
    for (BasicAnimationEntry& entry : _definition.animations) {
        // The clamp makes the exact comparison below work: with a duration of 1, 0.98 + 0.05
        // becomes 1 and the direction flips. The way back follows the same curve in reverse.
        entry.time = Clamp(entry.time + (entry.isForward ? Time::Delta() : -Time::Delta()), 0, entry.duration);
        if (entry.time == (entry.isForward ? entry.duration : 0)) {
            entry.isForward = !entry.isForward;
        }
        Apply(entry.Action(), entry.StartValue() + entry.valueDiff * entry.easeFunction(entry.time, entry.duration));
    }
}

Vec3 ManualBasicObjectAnimator::Read(ActionType action) const {
    // Every property is packed into a `Vec3`; a fade uses only x. Color and Fade need a `graphic`
    // in the definition.
    switch (action) {
    case ActionType::Move: return GetNode().LocalPosition();
    case ActionType::Scale: return GetNode().LocalScale();
    case ActionType::Color: {
        const Color color = _definition.graphic->GetColor();
        return {color.r, color.g, color.b};
    }
    case ActionType::Fade: return {_definition.graphic->Alpha(), 0, 0};
    case ActionType::Rotate: break;
    }
    return GetNode().LocalEuler();
}

void ManualBasicObjectAnimator::Apply(ActionType action, Vec3 value) {
    switch (action) {
    case ActionType::Move: GetNode().SetLocalPosition(value); break;
    case ActionType::Scale: GetNode().SetLocalScale(value); break;
    // Sets alpha to 1, so a Fade entry on the same object has to come later in the list to take
    // effect.
    case ActionType::Color: _definition.graphic->SetColor({value.x, value.y, value.z, 1}); break;
    case ActionType::Fade: _definition.graphic->SetAlpha(value.x); break;
    case ActionType::Rotate: GetNode().SetLocalEuler(value); break;
    }
}

} // namespace lumbrook
