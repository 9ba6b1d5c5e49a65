/*
 * Copies a bone's placement to the component's own node. The constructor registers the follower
 * with SkeletonPhase; Follow takes the placement, which is relative to the figure's node, and
 * turns it into a world position and, if asked, a rotation.
 */
#include "engine/skeleton/bone_follower.hpp"

#include "engine/scene/node.hpp"
#include "engine/skeleton/skeleton_phase.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"

namespace engine {

BoneFollower::BoneFollower(Definition definition)
    : _skeleton(definition.skeleton), _bone(std::move(definition.bone)), _followsRotation(definition.followsRotation),
      _followsScale(definition.followsScale) {
    SkeletonPhase::AddFollower(*this);
}

void BoneFollower::SetTarget(SkeletonRenderer* skeleton, std::string bone) {
    _skeleton = skeleton;
    _bone = std::move(bone);
}

void BoneFollower::Follow() {
    if (!_skeleton) {
        return;
    }
    const Placement bone = _skeleton->BonePlacement(_bone);
    const Node& figure = _skeleton->GetNode();
    GetNode().SetPosition(figure.LocalToWorld(Vec3(bone.position, 0)));
    if (_followsRotation) {
        GetNode().SetRotation(figure.Rotation() * glm::angleAxis(glm::radians(bone.rotation), Vec3(0, 0, 1)));
    }
    if (_followsScale) {
        // The bone's scale alone; that of the figure's node is not multiplied in.
        GetNode().SetLocalScale(Vec3(bone.scale, 1));
    }
}

} // namespace engine
