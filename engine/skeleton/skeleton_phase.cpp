/*
 * Collects rigs and followers during the frame, then Run advances the rigs before it moves the
 * followers. The rig list is emptied by each Run, so a component has to enter itself again every
 * frame.
 */
#include "engine/skeleton/skeleton_phase.hpp"

#include <vector>

#include "engine/core/log.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {

struct DueRig {
    Ref<Component> owner;
    Skeleton* skeleton;
};

constinit std::vector<DueRig> dueRigs;
constinit std::vector<Ref<BoneFollower>> followers;

} // namespace

void SkeletonPhase::AdvanceThisFrame(Component& owner, Skeleton& skeleton) {
    dueRigs.push_back({owner, &skeleton});
}

void SkeletonPhase::AddFollower(BoneFollower& follower) {
    followers.emplace_back(follower);
}

void SkeletonPhase::Run() {
    for (const DueRig& rig : dueRigs) {
        // The owner may have died or been switched off since it queued, and the raw skeleton
        // pointer is only good while it lives.
        if (rig.owner && rig.owner->IsActiveAndEnabled()) {
            Guarded([&] { rig.skeleton->Advance(Time::Delta()); });
        }
    }
    dueRigs.clear();
    // Dead followers go first, since the loop below dereferences each entry unchecked.
    std::erase(followers, nullptr);
    for (const Ref<BoneFollower>& follower : followers) {
        if (follower->IsActiveAndEnabled()) {
            follower->Follow();
        }
    }
}

} // namespace engine
