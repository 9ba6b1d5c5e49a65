#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/scene/component.hpp"
#include "engine/storage/record.hpp"
#include "engine/tween/tween.hpp"
#include "game/foundation/shared/enums.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Renderer;
}

namespace lumbrook {

ENGINE_ENUM(ClawAnimationType, None, Idle, MoveLeft, MoveRight, StopFromLeft, StopFromRight, Grab, ShowUp, Hide,
            Release, Exhausted);

/// What every claw's keyframe has. A derived record lists these members in its own `ENGINE_RECORD`.
struct ClawAnimationDataBase {
    /// The pivot's angle about z.
    float rotation = 0;
    /// The pivot's world height.
    float height = 0;
    engine::Vec3 scale{1};
    engine::Ease easeType = engine::Ease::InOutSine;
    engine::Seconds time = 0.3f;

    float Rotation() const { return rotation; }
    float Height() const { return height; }
    engine::Vec3 Scale() const { return scale; }
    engine::Ease EaseType() const { return easeType; }
    engine::Seconds Time() const { return time; }
};

/// One movement of a claw: its keyframes in order.
template <class TAnimationData>
struct ClawMovementData {
    /// A label for whoever edits the file.
    std::string name;
    ClawAnimationType type = ClawAnimationType::None;
    std::vector<TAnimationData> keyframes{};

    ENGINE_RECORD(name, type, keyframes)
};

/// A claw's rest pose and movements, as a file under `animations/` holds them. Each movement is listed once.
template <class TAnimationData>
struct ClawKeyframes {
    TAnimationData basePose{};
    std::vector<ClawMovementData<TAnimationData>> animationData{};

    ENGINE_RECORD(basePose, animationData)
};

struct ClawAnimatorParts {
    /// The head, which the claw turns about.
    engine::Node* pivot = nullptr;
    /// They take the colour overlay.
    std::vector<engine::Renderer*> renderers{};
    engine::Color clearColor{1, 1, 1, 0};
    engine::Color flashColor{1, 1, 0.8f, 0.9f};
};

/// Plays a claw's movements, one at a time, and its colour overlay. It starts switched off. A movement that is asked
/// for while it is off, or that is the one played last, is ignored together with its callback.
class ClawAnimator : public engine::Component {
public:
    using Callback = std::function<void()>;
    /// Told whether the claw is now on show.
    using ShownCallback = std::function<void(bool)>;

    static constexpr engine::Seconds ACTIVATION_TIME = 0.75f;
    static constexpr engine::Seconds COLOR_OVERLAY_FLASH_TIME = 0.25f;
    static constexpr float GRAB_ANIMATION_DEPTH = 0.5f;

    engine::Node& Pivot() const { return *_parts.pivot; }
    ClawAnimationType CurrentAnimation() const { return _currentAnimation; }

    /// Switching it off stops the movement.
    void ToggleAnimator(bool isEnabled);
    /// Switches it on.
    void PlayShowUpAnimation(ShownCallback onComplete = {});
    /// This and the exhausted movement switch it off at their end.
    void PlayHideAnimation(ShownCallback onComplete = {});
    virtual void PlayExhaustedAnimation(ShownCallback onComplete = {});
    virtual void PlayIdleAnimation();
    void PlayMoveAnimation(Directions direction);
    /// Goes on to idle.
    void PlayStopAnimation();
    void PlayGrabAnimation(engine::Node* target, Callback onComplete = {});
    void PlayReleaseAnimation(Callback onComplete = {});
    engine::Tween PlayFlashColorAnimation();

protected:
    explicit ClawAnimator(ClawAnimatorParts parts) : _parts(std::move(parts)) {}

    const std::vector<engine::Renderer*>& SpriteRenderers() const { return _parts.renderers; }
    void PlayAnimation(ClawAnimationType type, engine::Seconds delay = 0, Callback onComplete = {});
    /// Replaces `_subSequence` with an empty one for the tweens of one keyframe, killing the one held unless it already
    /// runs inside the main sequence.
    engine::Tween ResetSequence();
    /// From the clear colour; it replaces a running overlay tween.
    engine::Tween AnimateColorOverlayEffect(engine::Color color, engine::Seconds time);
    virtual void OnColorOverlayUpdate(engine::Color color);
    /// The height for a keyframe of a grab: by the target at first, and each time after that a little deeper.
    float TakeGrabHeight(float offsetFromTarget, float lowest);

    /// What is being grabbed, and what a derived animator carries from one keyframe to the next.
    engine::Ref<engine::Node> _target;
    float _heightOverride = 0;
    float _rotationOverride = 0;
    /// The sequence of the keyframe being built.
    engine::Tween _subSequence;

private:
    virtual bool HasKeyframes(ClawAnimationType type) const = 0;
    virtual void AppendKeyframes(ClawAnimationType type, const engine::Tween& sequence) = 0;

    void StartMainSequence(ClawAnimationType type);
    void PlayLastAnimation(ClawAnimationType type, ShownCallback onComplete);

    ClawAnimatorParts _parts;
    engine::Tween _mainSequence;
    engine::Tween _colorTween;
    ClawAnimationType _currentAnimation = ClawAnimationType::None;
    bool _isEnabled = false;
};

/// A claw animator over keyframes of one record type. A derived animator says how one keyframe becomes tweens.
template <class TAnimationData>
class ClawAnimatorBase : public ClawAnimator {
public:
    using AnimationData = ClawMovementData<TAnimationData>;

protected:
    ClawAnimatorBase(ClawAnimatorParts parts, ClawKeyframes<TAnimationData> keyframes)
        : ClawAnimator(std::move(parts)), _basePoseData(std::move(keyframes.basePose)),
          _animationData(std::move(keyframes.animationData)) {}

    const TAnimationData& BasePoseData() const { return _basePoseData; }
    virtual engine::Tween PlayTweenSequence(ClawAnimationType type, const TAnimationData& keyframe) = 0;

private:
    using KeyframesMap = engine::OrderedMap<ClawAnimationType, const std::vector<TAnimationData>*>;

    /// The movements by type, made from the list when first asked for.
    const KeyframesMap& KeyframesData() const {
        if (!_keyframesData) {
            _keyframesData.emplace();
            for (const AnimationData& movement : _animationData) {
                if (!_keyframesData->contains(movement.type)) {
                    (*_keyframesData)[movement.type] = &movement.keyframes;
                }
            }
        }
        return *_keyframesData;
    }

    bool HasKeyframes(ClawAnimationType type) const final { return KeyframesData().contains(type); }

    void AppendKeyframes(ClawAnimationType type, const engine::Tween& sequence) final {
        for (const TAnimationData& keyframe : *KeyframesData().at(type)) {
            sequence.Append(PlayTweenSequence(type, keyframe));
        }
    }

    TAnimationData _basePoseData;
    std::vector<AnimationData> _animationData;
    mutable std::optional<KeyframesMap> _keyframesData;
};

} // namespace lumbrook
