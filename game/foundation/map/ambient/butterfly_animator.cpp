/*
 * Sends a node round a closed curve again and again, growing at the start and shrinking at the
 * end. OnFirstRun turns the points into a Path once; Animate flies it and starts itself again on
 * completion, each time after a new random wait.
 */
#include "game/foundation/map/ambient/butterfly_animator.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"

namespace lumbrook::map {
namespace {

using namespace engine;

/// As a share of the path.
constexpr float LOOK_AHEAD = 0.01f;

} // namespace

void ButterflyAnimator::OnFirstRun() {
    const std::vector<PathExtension>& points = _definition.pathPoints;
    _pathPointPositions.clear();
    // Runs one past the end, and the modulo brings back the first point: three points give twelve
    // entries. At least one point is needed, for the modulo and for front().
    for (std::size_t index = 0; index <= points.size(); ++index) {
        const auto& [point, startHandle, endHandle] = points[index % points.size()];
        _pathPointPositions.insert(_pathPointPositions.end(), {point, startHandle, endHandle});
    }
    _definition.butterfly->SetPosition(points.front().point);
    _definition.butterfly->SetLocalScale(0);
    Animate(Path(points.front().point, PathDef{.points = _pathPointPositions, .type = _definition.pathType}));
}

void ButterflyAnimator::Animate(const Path& path) {
    Node& butterfly = *_definition.butterfly;
    const auto fly = [&butterfly, path](float share) {
        // Wraps at the end of the loop: at 0.995 it looks ahead to 0.005.
        const Vec3 heading = path.At(Repeat(share + LOOK_AHEAD, 1)) - path.At(share);
        butterfly.SetPosition(path.At(share));
        // Angle 0 faces up the y axis: a heading of (1, 0) gives -90.
        butterfly.SetLocalAngle(Degrees(std::atan2(-heading.x, heading.y)));
    };
    const Seconds duration = _definition.fullLoopDuration;
    // With a duration of 10 it grows from 0 to 0.4 s and shrinks from 9.6 to 10, so it is at scale
    // 0 during the next wait.
    tween::Sequence(this)
        .Append(tween::Value(this, 0, 1, duration, fly).SetEase(Ease::Linear))
        .Join(tween::Scale(butterfly, BUTTERFLY_SCALE, SCALE_DURATION))
        .Insert(duration - SCALE_DURATION, tween::Scale(butterfly, 0, SCALE_DURATION))
        .SetDelay(Random::Range(_definition.appearTimeRange.x, _definition.appearTimeRange.y))
        .OnComplete([this, path] { Animate(path); });
}

} // namespace lumbrook::map
