#pragma once

#include "engine/scene/node.hpp"

namespace lumbrook::hub {

/// Pops a decoration up and then keeps it moving.
class DecorationAnimatorBase : public engine::Component {
public:
    explicit DecorationAnimatorBase(engine::Node& animatableTransform) : _animatableTransform(animatableTransform) {}

    engine::Node& AnimatableTransform() const { return _animatableTransform; }

    /// Ends by starting the idle animation.
    virtual void PlayAppearAnimation();
    virtual void PlayIdleAnimation() = 0;

private:
    engine::Node& _animatableTransform;
};

/// The flags only pop up.
class FlagsAnimator final : public DecorationAnimatorBase {
public:
    using DecorationAnimatorBase::DecorationAnimatorBase;

    void PlayIdleAnimation() override {}
};

} // namespace lumbrook::hub
