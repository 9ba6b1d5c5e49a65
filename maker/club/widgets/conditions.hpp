/*
 * Lets a component ask a yes-or-no question and raise an event for the answer. `EvaluateCondition`
 * asks through the virtual `Met`, by default on each activation, and raises either `conditionTrue`
 * or `conditionFalse`. The build conditions answer with a constant fixed at compile time.
 */
#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace quillora::subscription {

class BaseCondition : public engine::Component {
public:
    /// What this condition's `ConditionMet` answers.
    virtual bool Met() const { return ConditionMet(); }
    // This is not virtual: a subclass that declares its own `ConditionMet` only hides it, and has
    // to override `Met` too, as `BuildCondition` does.
    bool ConditionMet() const { return true; }
};

/// A fact about the build.
template <bool VALUE>
class BuildCondition : public BaseCondition {
public:
    static constexpr bool GetValue() { return VALUE; }
    static constexpr bool ConditionMet() { return VALUE; }

    bool Met() const override { return ConditionMet(); }
};

class IsAndroidCondition final : public BuildCondition<true> {};
class IsIOSCondition final : public BuildCondition<false> {};
class IsAmazonCondition final : public BuildCondition<false> {};
class IsEditorCondition final : public BuildCondition<false> {};

/// Raises one of two events, as its condition stands.
class EvaluateCondition final : public engine::Component {
public:
    engine::Event<> conditionTrue;
    engine::Event<> conditionFalse;

    explicit EvaluateCondition(const BaseCondition& condition, bool evaluateOnEnable = true)
        : condition(condition), evaluateOnEnable(evaluateOnEnable) {}

    void Evaluate() const { (condition.Met() ? conditionTrue : conditionFalse).Raise(); }

    void OnActivate() override {
        if (evaluateOnEnable) {
            Evaluate();
        }
    }

private:
    // Held by reference, so the condition must outlive this component.
    const BaseCondition& condition;
    bool evaluateOnEnable;
};

} // namespace quillora::subscription
