#pragma once

#include "game/hub/world/house/capsule_spine_animator.hpp"
#include "game/hub/world/house/timer.hpp"
#include "game/hub/world/objects/interactable_char_base.hpp"

namespace engine {
class ParticleSystem;
}

namespace lumbrook::hub {

/// What a capsule holds and how far it has come.
struct CapsuleContent {
    PombleType type = PombleType::PinkyHeart;
    /// The hatch taps that it has had.
    int stage = 0;
    HatchTimes times;
};

/// The capsule on one spot of the house; the same object serves for every capsule that is placed there.
class CapsuleController final : public InteractableCharBase, public ISpineSkeletonAnimatorHolder<CapsuleAnimations> {
public:
    struct Definition {
        engine::SphereCollider& collider;
        /// Covers the timer.
        engine::Collider& additionalCollider;
        hub::Timer& capsuleTimer;
        engine::SpriteRenderer& hintArrow;
        engine::ParticleSystem& glow;
        engine::SpriteRenderer& shadow;
        CapsuleSpineAnimator& animator;
        int spotId = 0;
    };

    explicit CapsuleController(const Definition& definition);

    /// Shows a new capsule that opens at tap `maxStage`. Its timer is not started.
    void Init(const CapsuleContent& content, int maxStage, bool showAdIcon);
    /// Counts a hatch tap. False if this is the tap that opens it.
    bool TryIncreaseStage();
    void OpenCapsule(std::function<void()> onComplete);
    void UpdateManually() { Timer().UpdateTimer(false); }

    PombleType Type() const { return _type; }
    int Stage() const { return _stage; }
    int SpotId() const { return _parts.spotId; }
    hub::Timer& Timer() const { return _parts.capsuleTimer; }
    CapsuleSpineAnimator& Animator() const override { return _parts.animator; }
    bool CanIncreaseStage() const { return _stage < _maxStage; }
    bool IsCapsuleBeingOpened() const { return _isCapsuleBeingOpened; }

    void OnTouchStart() override {}
    void OnTouchEnd() override {}
    void ToggleInteractableCollider(bool isEnabled) override;

private:
    CapsuleAnimations StageAnimation() const;
    /// Given to the timer at every `Init`.
    void OnTimerComplete();
    void InitHint();
    void StopHint();
    engine::Routine VanishAfter(engine::Seconds delay, std::function<void()> onComplete);

    Definition _parts;
    engine::Vec3 _originalScale;
    engine::Vec3 _originalHintPosition;
    PombleType _type = PombleType::PinkyHeart;
    int _stage = 0;
    int _maxStage = 0;
    bool _isCapsuleBeingOpened = false;
};

} // namespace lumbrook::hub
