#pragma once

#include "engine/scene/component.hpp"

#include <string>

namespace engine {

class SkeletonRenderer;

/// Keeps its node on a bone of a rig, in each frame before the late updates. The node may be anywhere in the scene.
class BoneFollower : public Component {
public:
    struct Definition {
        SkeletonRenderer* skeleton = nullptr;
        std::string bone{};
        bool followsRotation = false;
        bool followsScale = false;
    };

    explicit BoneFollower(Definition definition);

    /// None stops following.
    void SetTarget(SkeletonRenderer* skeleton, std::string bone);
    /// Moves to the bone at once.
    void Follow();

private:
    Ref<SkeletonRenderer> _skeleton;
    std::string _bone;
    bool _followsRotation;
    bool _followsScale;
};

} // namespace engine
