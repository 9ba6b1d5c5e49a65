/*
 * Builds keyframe curves from points and reads them at a given time. `Linear` gives a key the
 * slopes of the stretches before and after it, and `Smooth` starts from that and merges the two
 * slopes into one. `Evaluate` finds the stretch around the time and blends its end values, bent by
 * the slopes.
 */
#include "engine/tween/curve.hpp"

namespace engine {
namespace {

float Slope(Vec2 from, Vec2 to) {
    return to.x == from.x ? 0 : (to.y - from.y) / (to.x - from.x);
}

} // namespace

Curve Curve::Linear(const std::vector<Vec2>& points) {
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 before = points[i == 0 ? i : i - 1];
        const Vec2 after = points[std::min(i + 1, points.size() - 1)];
        keys.push_back({points[i].x, points[i].y, Slope(before, points[i]), Slope(points[i], after)});
    }
    return Curve(std::move(keys));
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve = Linear(points);
    for (Keyframe& key : curve._keys) {
        // The harmonic mean of the two slopes never overshoots the neighbours.
        const float product = key.inTangent * key.outTangent;
        // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. Opposite signs, or a zero as at both ends, give a
        // level key.
        key.inTangent = key.outTangent = product > 0 ? 2 * product / (key.inTangent + key.outTangent) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    // The next key lies strictly later than `time`, so `length` stays above 0 even when two keys
    // share a time.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    if (next == _keys.begin() || next == _keys.end()) {
        return next == _keys.begin() ? _keys.front().value : _keys.back().value;
    }
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float length = b.time - a.time;
    const float t = (time - a.time) / length;
    const float bulge = t * (1 - t) * length * (a.outTangent * (1 - t) - b.inTangent * t);
    return SmoothStep(a.value, b.value, t) + bulge;
}

} // namespace engine
