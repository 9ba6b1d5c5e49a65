#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/skeleton/rig.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"

namespace lumbrook {

/// Plays a rig's animations by the members of an enumeration. A member stands for the animation of the same name
/// unless it is listed as an exception. A member without an animation is logged and plays nothing.
///
///     auto& animator = node.Add<SpineSkeletonAnimatorBase<CactusAnimations>>(skeleton);
template <class TAnimationTypes>
class SpineAnimatorBase : public engine::Component {
public:
    using Names = engine::OrderedMap<TAnimationTypes, std::string_view>;

    explicit SpineAnimatorBase(engine::SkeletonRenderer& skeleton, Names exceptions = {})
        : _skeleton(skeleton), _exceptions(std::move(exceptions)) {}

    engine::SkeletonRenderer& SpineRenderer() const { return _skeleton; }

    /// None for a track that holds nothing.
    engine::TrackEntry TryGetCurrentTrack(int track) const { return Tracks().Current(track); }

    bool IsAnimationPlayedOnTrack(TAnimationTypes type, int track) const {
        const engine::Animation* animation = GetAnimation(type);
        return animation && TryGetCurrentTrack(track).GetAnimation() == animation;
    }

    /// -1 for a missing animation.
    engine::Seconds GetAnimationDuration(TAnimationTypes type) const {
        const engine::Animation* animation = GetAnimation(type);
        return animation ? animation->duration : -1;
    }

    virtual engine::TrackEntry PlayAnimation(TAnimationTypes type, int track = 0, bool loop = false) {
        const engine::Animation* animation = GetAnimation(type);
        return animation ? Tracks().Play(track, animation->name, loop) : engine::TrackEntry();
    }

    virtual engine::TrackEntry QueueAnimation(TAnimationTypes type, int track = 0, bool loop = false,
                                              engine::Seconds delay = 0) {
        const engine::Animation* animation = GetAnimation(type);
        return animation ? Tracks().Queue(track, animation->name, loop, delay) : engine::TrackEntry();
    }

    void SetEmptyAnimation(int track, engine::Seconds mixDuration) { Tracks().PlayEmpty(track, mixDuration); }
    void AddEmptyAnimation(int track, engine::Seconds mixDuration) { Tracks().QueueEmpty(track, mixDuration); }

    /// Leaves an empty entry on the track.
    void ClearTrack(int track) {
        Tracks().Clear(track);
        AddEmptyAnimation(track, 0);
    }

    void ClearTrackAndResetPose(int track) {
        ClearTrack(track);
        _skeleton.SetToSetupPose();
    }

    void ResetAll() {
        Tracks().ClearAll();
        _skeleton.SetToSetupPose();
    }

protected:
    /// None, with an error in the log, if the rig lacks it.
    const engine::Animation* GetAnimation(TAnimationTypes type) const {
        const std::string_view* exception = _exceptions.Find(type);
        const engine::Animation* animation =
            _skeleton.GetRig().FindAnimation(exception ? *exception : engine::NameOf(type));
        if (!animation) {
            engine::Log::Error("{} animation was not found in Animations list", type);
        }
        return animation;
    }

    engine::AnimationState& Tracks() const { return _skeleton.Tracks(); }

private:
    engine::SkeletonRenderer& _skeleton;
    Names _exceptions;
};

/// One renderer draws rigs both in the world and on a canvas, so the two flavours differ in name only.
template <class TAnimationTypes>
using SpineSkeletonAnimatorBase = SpineAnimatorBase<TAnimationTypes>;
template <class TAnimationTypes>
using SpineGraphicAnimatorBase = SpineAnimatorBase<TAnimationTypes>;

} // namespace lumbrook
