#pragma once

#include "engine/tween/path.hpp"
#include "game/hub/toys/base/jumping_toy_base.hpp"

namespace lumbrook::hub {

class ToyBall;

/// Positions are in the toy's own plane, from the middle of its foot.
struct ToyPlan {
    ToyType type{};
    /// The toy answers touches in a lying capsule that stands on the ground.
    engine::Vec2 touchSize{0};
    engine::Vec2 meter{0};
    /// Where the feet of its one or two characters go.
    std::vector<engine::Vec2> seats{};
    bool usesLoopingSound = false;
};

struct JumpPlan {
    float adultHeight = 1.3F;
    float blobHeight = 1.7F;
};

/// Builds what all toys have. Their pictures go beneath the definition's `scalableTransform`.
ToyDefinition DefineToy(engine::Node& node, const ToyPlan& plan);
RiggedToyDefinition DefineRiggedToy(engine::Node& node, const ToyPlan& plan, std::string_view rig);
JumpingToyDefinition DefineJumpingToy(engine::Node& node, const ToyPlan& plan, std::string_view rig,
                                      JumpPlan jump = {});

engine::Node& VisualOf(const ToyDefinition& toy);
/// The point in the world at which a character stands just in front of `place`.
engine::Vec3 InFrontOf(const engine::Node& toy, engine::Vec2 place);
/// A transform of the toy's scene at a place in front of it.
engine::Node& AddPointInFrontOf(engine::Node& toy, const char* name, engine::Vec2 place);
std::vector<engine::Node*> AddPointsInFrontOf(engine::Node& toy, const char* name,
                                              const std::vector<engine::Vec2>& places);
ToyBall& AddBall(engine::Node& toy, const char* sprite);
/// How every flight and turn of a toy's ball eases.
engine::Curve BallMoveEase();

} // namespace lumbrook::hub
