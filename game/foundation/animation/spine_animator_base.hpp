#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/rig.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"

namespace lumbrook {

/// How other code plays a figure's animations by the members of its enumeration, without knowing the figure's class.
/// The entries are handles: one that reads as none stands for a track that holds nothing, or for a request that found
/// no animation.
template <class TAnimationTypes, class TSpineRenderer>
class ISpineAnimator {
public:
    virtual ~ISpineAnimator() = default;

    virtual TSpineRenderer& SpineRenderer() const = 0;
    virtual engine::TrackEntry TryGetCurrentTrack(int track) const = 0;
    virtual bool IsAnimationPlayedOnTrack(TAnimationTypes type, int track) const = 0;
    /// -1 for a missing animation, which callers take as a wait of no time.
    virtual engine::Seconds GetAnimationDuration(TAnimationTypes type) const = 0;
    virtual engine::TrackEntry PlayAnimation(TAnimationTypes type, int track = 0, bool loop = false) = 0;
    /// After what the track holds, `delay` counted as the runtime counts a queue's delay.
    virtual engine::TrackEntry QueueAnimation(TAnimationTypes type, int track = 0, bool loop = false,
                                              engine::Seconds delay = 0) = 0;
    virtual void SetEmptyAnimation(int track, engine::Seconds mixDuration) = 0;
    virtual void AddEmptyAnimation(int track, engine::Seconds mixDuration) = 0;
    /// Leaves an empty entry on the track.
    virtual void ClearTrack(int track) = 0;
    /// As `ClearTrack`, with the whole figure back in its setup pose before the empty entry.
    virtual void ClearTrackAndResetPose(int track) = 0;
    /// Every track cleared and left holding the empty animation, and the figure in its setup pose.
    virtual void ResetAll() = 0;
};

/// One renderer draws rigs both in the world and on a canvas, so a world figure and an interface figure are played
/// through the same interface.
template <class TAnimationTypes>
using ISpineSkeletonAnimator = ISpineAnimator<TAnimationTypes, engine::SkeletonRenderer>;
template <class TAnimationTypes>
using ISpineGraphicAnimator = ISpineAnimator<TAnimationTypes, engine::SkeletonRenderer>;

/// A component that lends out the animator of its figure.
template <class TAnimationTypes, class TSpineRenderer, class TAnimator>
class ISpineAnimatorHolder {
public:
    virtual ~ISpineAnimatorHolder() = default;

    virtual TAnimator& Animator() const = 0;
};

template <class TAnimationTypes>
using ISpineSkeletonAnimatorHolder =
    ISpineAnimatorHolder<TAnimationTypes, engine::SkeletonRenderer, ISpineSkeletonAnimator<TAnimationTypes>>;
template <class TAnimationTypes>
using ISpineGraphicAnimatorHolder =
    ISpineAnimatorHolder<TAnimationTypes, engine::SkeletonRenderer, ISpineGraphicAnimator<TAnimationTypes>>;

/// Plays a rig's animations by the members of an enumeration. A member stands for the animation of the same name
/// unless it is listed as an exception. A member without an animation is logged and plays nothing.
///
///     auto& animator = node.Add<SpineSkeletonAnimatorBase<CactusAnimations>>(skeleton);
template <class TAnimationTypes>
class SpineAnimatorBase : public engine::Component, public ISpineSkeletonAnimator<TAnimationTypes> {
public:
    using Names = engine::OrderedMap<TAnimationTypes, std::string_view>;

    explicit SpineAnimatorBase(engine::SkeletonRenderer& skeleton, Names exceptions = {})
        : _skeleton(skeleton), _exceptions(std::move(exceptions)) {}

    engine::SkeletonRenderer& SpineRenderer() const override { return _skeleton; }

    engine::TrackEntry TryGetCurrentTrack(int track) const override { return Tracks().Current(track); }

    bool IsAnimationPlayedOnTrack(TAnimationTypes type, int track) const override {
        const engine::Animation* animation = GetAnimation(type);
        return animation && TryGetCurrentTrack(track).GetAnimation() == animation;
    }

    engine::Seconds GetAnimationDuration(TAnimationTypes type) const override {
        const engine::Animation* animation = GetAnimation(type);
        return animation ? animation->duration : -1;
    }

    engine::TrackEntry PlayAnimation(TAnimationTypes type, int track = 0, bool loop = false) override {
        const engine::Animation* animation = GetAnimation(type);
        return animation ? Tracks().Play(track, animation->name, loop) : engine::TrackEntry();
    }

    engine::TrackEntry QueueAnimation(TAnimationTypes type, int track = 0, bool loop = false,
                                      engine::Seconds delay = 0) override {
        const engine::Animation* animation = GetAnimation(type);
        return animation ? Tracks().Queue(track, animation->name, loop, delay) : engine::TrackEntry();
    }

    void SetEmptyAnimation(int track, engine::Seconds mixDuration) override { Tracks().PlayEmpty(track, mixDuration); }
    void AddEmptyAnimation(int track, engine::Seconds mixDuration) override { Tracks().QueueEmpty(track, mixDuration); }

    void ClearTrack(int track) override {
        Tracks().Clear(track);
        AddEmptyAnimation(track, 0);
    }

    // The pose is reset between the clearing and the empty entry, so the empty entry mixes from the setup pose.
    void ClearTrackAndResetPose(int track) override {
        Tracks().Clear(track);
        _skeleton.SetToSetupPose();
        AddEmptyAnimation(track, 0);
    }

    void ResetAll() override {
        Tracks().ClearAll();
        _skeleton.SetToSetupPose();
        for (int track = 0; track < engine::AnimationState::TRACK_COUNT; ++track) {
            SetEmptyAnimation(track, 0);
        }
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
