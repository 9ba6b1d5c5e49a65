#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/log.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/rig.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumbrook {

/// How other code plays a figure's animations by the members of its enumeration, without knowing the figure's class.
/// The entries are handles: one that reads as none stands for a track that holds nothing, or for a request that found
/// no animation.
template <class TAnimationTypes, class TSpineRenderer>
class ISpineAnimator {
public:
    virtual ~ISpineAnimator() = default;

    virtual TSpineRenderer& SpineRenderer() const = 0;
    /// True when the track has an entry, which may be the empty animation.
    virtual bool TryGetCurrentTrack(int track, engine::TrackEntry& trackEntry) const = 0;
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

/// One row of a figure's animation table: the member of the figure's enumeration that callers play, and the animation
/// of the rig that plays for it. Each enumeration has a row type of its own that derives from this one.
template <class TAnimationTypes>
struct SpineAnimationData {
    SpineAnimationData(std::string name, TAnimationTypes type, std::string animation)
        : name(std::move(name)), type(type), animation(std::move(animation)) {}
    /// A row for an animation that the rig has.
    SpineAnimationData(TAnimationTypes type, const engine::Animation& animation)
        : SpineAnimationData(std::string(engine::NameOf(type)), type, animation.name) {}

    TAnimationTypes Type() const { return type; }
    /// The name under which the rig has the animation.
    const std::string& AnimationReference() const { return animation; }

    /// A label for whoever reads the table.
    std::string name;
    TAnimationTypes type;
    std::string animation;

protected:
    ~SpineAnimationData() = default;
};

/// The animation table of a figure. Its map is made from the list the first time it is read, and kept.
template <class TAnimationData, class TAnimationTypes>
class SpineAnimationsDataHolder {
public:
    using Row = TAnimationData;
    using Key = TAnimationTypes;
    using Map = std::map<TAnimationTypes, TAnimationData>;

    SpineAnimationsDataHolder() = default;
    explicit SpineAnimationsDataHolder(std::vector<TAnimationData> rows) : animationList(std::move(rows)) {}

    /// Each key once; a second row for a key is a fault in the table and throws.
    const Map& Animations() const {
        if (!animationsCache) {
            Map map;
            for (const TAnimationData& row : animationList) {
                if (map.contains(row.Type())) {
                    throw std::invalid_argument(fmt::format("{} has two rows in the animation table", row.Type()));
                }
                map.emplace(row.Type(), row);
            }
            animationsCache = std::move(map);
        }
        return *animationsCache;
    }

    std::vector<TAnimationData> animationList;

protected:
    ~SpineAnimationsDataHolder() = default;

private:
    mutable std::optional<Map> animationsCache;
};

/// The usual table of a rig: one row for each member of the enumeration that the rig animates under the member's own
/// name. The members that the rig lacks have no row.
template <class TAnimationDataHolder>
TAnimationDataHolder AnimationsOfRig(const engine::Rig& rig) {
    std::vector<typename TAnimationDataHolder::Row> rows;
    for (const auto type : engine::ValuesOf<typename TAnimationDataHolder::Key>()) {
        if (const engine::Animation* animation = rig.FindAnimation(engine::NameOf(type))) {
            rows.emplace_back(type, *animation);
        }
    }
    return TAnimationDataHolder(std::move(rows));
}

/// Plays a rig's animations by the members of an enumeration, through the figure's animation table. A member without a
/// row, or whose animation the rig lacks, is logged and plays nothing.
///
///     auto& animator = node.Add<CactusSpineAnimator>(skeleton);
template <class TAnimationDataHolder, class TAnimationData, class TAnimationTypes, class TSpineRenderer>
class SpineAnimatorBase : public engine::Component, public ISpineAnimator<TAnimationTypes, TSpineRenderer> {
public:
    SpineAnimatorBase(TSpineRenderer& skeleton, TAnimationDataHolder animationsData)
        : _skeleton(skeleton), _animationsData(std::move(animationsData)) {}
    /// With the usual table of the skeleton's rig.
    explicit SpineAnimatorBase(TSpineRenderer& skeleton)
        : SpineAnimatorBase(skeleton, AnimationsOfRig<TAnimationDataHolder>(skeleton.GetRig())) {}

    TSpineRenderer& SpineRenderer() const override { return _skeleton; }
    const TAnimationDataHolder& AnimationsData() const { return _animationsData; }

    bool TryGetCurrentTrack(int track, engine::TrackEntry& trackEntry) const override {
        trackEntry = Tracks().Current(track);
        return static_cast<bool>(trackEntry);
    }

    bool IsAnimationPlayedOnTrack(TAnimationTypes type, int track) const override {
        const engine::Animation* animation = GetAnimation(type);
        engine::TrackEntry entry;
        return animation && TryGetCurrentTrack(track, entry) && entry.GetAnimation() == animation;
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
    /// The member's row; none, with an error in the log, if the table has none.
    const TAnimationData* GetAnimationData(TAnimationTypes type) const {
        const auto& animations = _animationsData.Animations();
        const auto found = animations.find(type);
        if (found == animations.end()) {
            LogMissing(type);
            return nullptr;
        }
        return &found->second;
    }

    /// The rig's animation for the member; none, with an error in the log, if the table or the rig lacks it.
    const engine::Animation* GetAnimation(TAnimationTypes type) const {
        const TAnimationData* data = GetAnimationData(type);
        if (!data) {
            return nullptr;
        }
        const engine::Animation* animation = _skeleton.GetRig().FindAnimation(data->AnimationReference());
        if (!animation) {
            LogMissing(type);
        }
        return animation;
    }

    engine::AnimationState& Tracks() const { return _skeleton.Tracks(); }

private:
    static void LogMissing(TAnimationTypes type) {
        engine::Log::Error("{} animation was not found in {} list", type, "Animations");
    }

    TSpineRenderer& _skeleton;
    TAnimationDataHolder _animationsData;
};

/// One renderer draws rigs both in the world and on a canvas, so the two flavours differ in name only.
template <class TAnimationDataHolder, class TAnimationData, class TAnimationTypes>
using SpineSkeletonAnimatorBase =
    SpineAnimatorBase<TAnimationDataHolder, TAnimationData, TAnimationTypes, engine::SkeletonRenderer>;
template <class TAnimationDataHolder, class TAnimationData, class TAnimationTypes>
using SpineGraphicAnimatorBase =
    SpineAnimatorBase<TAnimationDataHolder, TAnimationData, TAnimationTypes, engine::SkeletonRenderer>;

} // namespace lumbrook
