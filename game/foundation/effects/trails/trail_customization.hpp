#pragma once

#include "game/foundation/effects/trails/trail.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"

#include "engine/core/event.hpp"

#include <memory>
#include <utility>

namespace lumbrook {

/// A clip and the group it plays in.
using TrailCompleteSound = std::pair<const engine::AudioClip*, MixerGroup>;

/// Restyles one flight of a trail to a fixed point. Every setter returns the customization, so calls chain.
class INonTargetTrailCustomization {
public:
    using OnCustomTrailSequenceComplete =
        std::function<void(int index, engine::Vec3 targetPosition, const INonTargetTrailCustomization& trail)>;

    virtual ~INonTargetTrailCustomization() = default;

    virtual bool IsCompleted() const = 0;
    virtual const INonTargetTrailCustomization& ToggleGlow(bool on) const = 0;
    /// Handlers run in the order of their adding, while `IsCompleted` is still false.
    virtual const INonTargetTrailCustomization& OnComplete(engine::Owner owner,
                                                           OnCustomTrailSequenceComplete callback) const = 0;
    virtual const INonTargetTrailCustomization& SetCustomSprite(engine::Sprite sprite) const = 0;
    virtual const INonTargetTrailCustomization& SetCustomCompleteSound(TrailCompleteSound sound) const = 0;
    /// One of the sound's clips, at random, in its pack's group.
    const INonTargetTrailCustomization& SetCustomCompleteSound(PackSound sound) const;
    virtual const INonTargetTrailCustomization& SetScale(float scale) const = 0;
    virtual const INonTargetTrailCustomization& SetTrailLength(engine::Seconds length) const = 0;
    /// The stored sound; true only for one other than the default.
    virtual bool TryGetCustomCompleteSound(TrailCompleteSound& sound) const = 0;
};

/// The same for a flight to an element of the interface, which may be another than it set out for.
class ITrailCustomization : public INonTargetTrailCustomization {
public:
    virtual const ITrailCustomization& SetTarget(engine::ui::RectTransform& target) const = 0;
};

/// Restyles one flight of a trail. It may be kept after the flight: from the arrival on, `IsCompleted` is true and
/// the setters do nothing, even while the same trail flies for someone else.
class TrailCustomization final : public ITrailCustomization {
public:
    /// No custom sound.
    static const TrailCompleteSound DEFAULT_SOUND_VALUE;

    /// With no trail it counts as completed.
    explicit TrailCustomization(Trail* trail = nullptr);
    TrailCustomization(const TrailCustomization&) = delete;
    TrailCustomization& operator=(const TrailCustomization&) = delete;

    /// Raised once, on arrival; `OnComplete` adds to it while the trail flies.
    mutable engine::Event<int, engine::Vec3, const INonTargetTrailCustomization&> Completed;

    bool IsCompleted() const override;

    /// A flight to a fixed point ignores it.
    const TrailCustomization& SetTarget(engine::ui::RectTransform& target) const override;
    const TrailCustomization& SetCustomSprite(engine::Sprite sprite) const override;
    const TrailCustomization& SetScale(float scale) const override;
    const TrailCustomization& SetTrailLength(engine::Seconds length) const override;
    const TrailCustomization& ToggleGlow(bool on) const override;
    using INonTargetTrailCustomization::SetCustomCompleteSound;
    const TrailCustomization& SetCustomCompleteSound(TrailCompleteSound sound) const override;
    const TrailCustomization& OnComplete(engine::Owner owner, OnCustomTrailSequenceComplete callback) const override;

    bool TryGetCustomCompleteSound(TrailCompleteSound& sound) const override;
    void CompleteAndClear(int index, engine::Vec3 targetPosition) const;

private:
    template <class Change>
    const TrailCustomization& With(Change change) const;

    // The customization is handed out as const, and its setters restyle the flight it stands for.

    /// The trail it controls, until it arrives.
    mutable engine::Ref<Trail> _trail;
    mutable TrailCompleteSound _completeSound = DEFAULT_SOUND_VALUE;
};

} // namespace lumbrook
