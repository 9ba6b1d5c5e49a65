#pragma once

#include "game/foundation/sound/sounds_pack_data.hpp"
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
        /// Bobs above a capsule that is ready; none where the capsule has no arrow.
        engine::SpriteRenderer* hintArrow = nullptr;
        engine::ParticleSystem& glow;
        engine::SpriteRenderer& shadow;
        CapsuleSpineAnimator& animator;
        /// Until the first `Init`.
        int spotId = 0;
    };

    explicit CapsuleController(const Definition& definition);

    /// Shows a capsule that opens at tap `maxStage`. Its timer starts at once only when `startTimer`.
    void Init(PombleType kind, int stage, int maxStage, int spotId, engine::DateTime timerStart,
              engine::DateTime timerEnd, int skippedSeconds, bool startTimer, bool showAdIcon);
    /// Counts a hatch tap. False if this is the tap that opens it.
    bool TryIncreaseStage();
    void OpenCapsule(std::function<void()> onComplete, const CapsuleSoundsPackData& soundsPack);
    void UpdateManually() { Timer().UpdateTimer(false); }

    PombleType Type() const { return _type; }
    int Stage() const { return _stage; }
    int SpotId() const { return _spotId; }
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
    void StopHint() const;
    engine::Routine VanishAfter(engine::Seconds delay, std::function<void()> onComplete);

    Definition _parts;
    std::optional<engine::Vec3> _originalScale;
    std::optional<float> _originalHintPosY;
    PombleType _type = PombleType::PinkyHeart;
    int _stage = 0;
    int _spotId = 0;
    int _maxStage = 0;
    bool _isCapsuleBeingOpened = false;
};

} // namespace lumbrook::hub
