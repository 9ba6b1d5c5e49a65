#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    /// Slopes on the way in and out, in value per unit of time.
    float inTangent = 0;
    float outTangent = 0;
};

/// A cubic curve through keyframes in rising time. Outside them it holds the end values; with none it is 0.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys) : _keys(keys) {}
    explicit Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {}

    /// Straight lines through (time, value) points.
    static Curve Linear(const std::vector<Vec2>& points);
    /// A smooth line through (time, value) points, level at its ends and at peaks.
    static Curve Smooth(const std::vector<Vec2>& points);

    float Evaluate(float time) const;
    std::span<const Keyframe> Keys() const { return _keys; }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    std::vector<Keyframe> _keys;
};

} // namespace engine
