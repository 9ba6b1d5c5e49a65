#pragma once

#include "engine/scene/component.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/path.hpp"

namespace lumbrook::map {

/// Now and then lets its node appear, fly once round a closed path, head first, and vanish again.
class ButterflyAnimator final : public engine::Component {
public:
    static constexpr float BUTTERFLY_SCALE = 0.8f;
    static constexpr engine::Seconds SCALE_DURATION = 0.4f;

    /// A waypoint, with the handles of the curve that leads to it.
    struct PathExtension {
        engine::Vec3 point{0};
        engine::Vec3 startHandle{0};
        engine::Vec3 endHandle{0};
    };

    struct Definition {
        /// What flies.
        engine::Node* butterfly = nullptr;
        std::vector<PathExtension> pathPoints;
        engine::Seconds fullLoopDuration = 10;
        /// How the flight joins the points and handles.
        engine::PathType pathType = engine::PathType::CubicBezier;
        /// Bounds the seconds between two flights.
        engine::Vec2 appearTimeRange{1, 3};
    };

    explicit ButterflyAnimator(Definition definition) : _definition(std::move(definition)) {}

    void OnFirstRun() override;

private:
    void Animate(const engine::Path& path);

    Definition _definition;
    /// Each point with its handles, in order, and the first again to close the loop.
    std::vector<engine::Vec3> _pathPointPositions;
};

} // namespace lumbrook::map
