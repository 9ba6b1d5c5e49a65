#pragma once

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/node.hpp"
#include "game/foundation/effects/effect_type.hpp"

#include <functional>
#include <utility>

namespace lumbrook {

/// Asked when a delayed effect is due. It must not hold plain pointers to anything that may be gone by then.
using VisibilityPredicate = std::function<bool()>;

/// Something that waits for its turn. Its delay counts updates, 0.01 each, and not seconds: 0.15 is about 16 frames
/// whatever the frame rate.
class DelayedEffectDataBase {
public:
    static constexpr float DELAY_PER_UPDATE = 0.01f;

    /// Follows the target for as long as it exists, and then stays where the target was at first.
    DelayedEffectDataBase(float delay, engine::Node& initialTarget, VisibilityPredicate visibilityPredicate)
        : _delay(delay), _initialTarget(initialTarget), _fixedPosition(initialTarget.Position()),
          _visibilityPredicate(std::move(visibilityPredicate)) {}
    DelayedEffectDataBase(float delay, engine::Vec3 fixedPosition, VisibilityPredicate visibilityPredicate)
        : _delay(delay), _fixedPosition(fixedPosition), _visibilityPredicate(std::move(visibilityPredicate)) {}

    engine::Vec3 Position() const { return _initialTarget ? _initialTarget->Position() : _fixedPosition; }
    /// Without a predicate, always.
    bool IsEffectVisible() const { return !_visibilityPredicate || _visibilityPredicate(); }
    bool IsEnabled() const { return _delay <= 0; }
    float Delay() const { return _delay; }

    void UpdateDelay() { _delay -= DELAY_PER_UPDATE; }
    /// Counts down one update when it is not yet due.
    bool IsAbleToPlay() {
        if (IsEnabled()) {
            return true;
        }
        UpdateDelay();
        return false;
    }

private:
    float _delay;
    engine::Ref<engine::Node> _initialTarget;
    engine::Vec3 _fixedPosition;
    VisibilityPredicate _visibilityPredicate;
};

class DelayedEffectData final : public DelayedEffectDataBase {
public:
    /// From a target node or a fixed point.
    template <class Origin>
    DelayedEffectData(EffectType effect, float delay, Origin&& origin, VisibilityPredicate visibilityPredicate)
        : DelayedEffectDataBase(delay, std::forward<Origin>(origin), std::move(visibilityPredicate)), _effect(effect) {}

    EffectType Type() const { return _effect; }

private:
    EffectType _effect;
};

/// A trail to the persistent target.
class DelayedTrailData final : public DelayedEffectDataBase {
public:
    /// From a target node or a fixed point.
    template <class Origin>
    DelayedTrailData(int index, float scale, float delay, Origin&& origin, VisibilityPredicate visibilityPredicate)
        : DelayedEffectDataBase(delay, std::forward<Origin>(origin), std::move(visibilityPredicate)), _index(index),
          _scale(scale) {}

    int Index() const { return _index; }
    float Scale() const { return _scale; }

private:
    int _index;
    float _scale;
};

} // namespace lumbrook
