#pragma once

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/node.hpp"

#include <functional>

namespace lumbrook {

/// Asked when a delayed effect is due. It must not hold plain pointers to anything that may be gone by then.
using VisibilityPredicate = std::function<bool()>;

/// A fixed point, or a node for as long as that exists and then the place where it was at first.
class EffectOrigin {
public:
    EffectOrigin(engine::Vec3 fixedPosition) : _fixedPosition(fixedPosition) {}
    EffectOrigin(engine::Node& target) : _target(target), _fixedPosition(target.Position()) {}

    engine::Vec3 Position() const { return _target ? _target->Position() : _fixedPosition; }

private:
    engine::Ref<engine::Node> _target;
    engine::Vec3 _fixedPosition;
};

/// An effect or a trail that waits for its turn. Its delay counts updates, 0.01 each, and not seconds.
struct DelayedEffectData {
    float delay = 0;
    EffectOrigin origin;
    VisibilityPredicate visibilityPredicate;
    std::function<void(engine::Vec3 position, bool isVisible)> onDue;
};

} // namespace lumbrook
