#pragma once

namespace engine {

class BoneFollower;
class Component;
class Skeleton;

/// The part of the frame between the tweens and the late updates: first all rigs move on, then all bone followers. So
/// what an update or a tween plays shows in that very frame, whatever the order in which things were made.
class SkeletonPhase {
public:
    /// For this frame only, and unless `owner`, which holds the skeleton, is switched off before then.
    static void AdvanceThisFrame(Component& owner, Skeleton& skeleton);
    /// For as long as it lives.
    static void AddFollower(BoneFollower& follower);

    static void Run();
};

} // namespace engine
