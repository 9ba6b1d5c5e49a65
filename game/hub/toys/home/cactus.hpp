#pragma once

#include "game/hub/toys/base/jumping_toy_base.hpp"
#include "game/hub/toys/base/water_splash_fx_manager.hpp"

namespace engine {
class ParticleSystem;
}

namespace lumbrook::hub {

enum class CactusToyStates { Idle, Jump };
enum class CactusStage { Dry, Bloom1, Bloom2, Dance };
ENGINE_ENUM(CactusAnimations, Blink, Bloom01, Bloom02, Dance, IdleDry, IdleWatered01, IdleWatered02, OnSplash, Sprayer,
            Unbloom01, Unbloom02, SprayerStand);
/// Its animation table is the one of its rig file.
struct CactusAnimationData final : SpineAnimationData<CactusAnimations> {
    using SpineAnimationData::SpineAnimationData;
};
struct CactusAnimationsDataHolder final : SpineAnimationsDataHolder<CactusAnimationData, CactusAnimations> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class CactusSpineAnimator final
    : public SpineSkeletonAnimatorBase<CactusAnimationsDataHolder, CactusAnimationData, CactusAnimations> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// A potted cactus beside a pump. Each jump on the pump sprays it, until it blooms and dances; left alone, it squirts
/// its water out again.
class Cactus final : public JumpingToyBase<CactusSpineAnimator, CactusAnimationsDataHolder, CactusAnimationData,
                                           CactusAnimations, CactusToyStates> {
public:
    static constexpr engine::Seconds SIT_ANIM_LOOP_TIME = 1;
    static constexpr engine::Seconds SIT_ANIM_TRANSITION_TIME = 0.15F;

    static constexpr int SPLASH_FOR_STAGE_COUNT = 15;

    struct Parts {
        engine::Vec3 sitTarget{0};
        engine::ParticleSystem& cactusFaceSplashParticle;
        engine::Node& cactusUnbloomSquirtTransform;
        engine::Node& sprayerTransform;
    };

    Cactus(const JumpingToyDefinition& definition, const Parts& parts) : JumpingToyBase(definition), _parts(parts) {}

    void Init(const EnergyAccumulationDataHolder& data) override;
    void OnTouchStart() override;
    CactusStage Stage() const { return _stage; }

private:
    PackSound JumpSound() const override { return {HomeToySound::CactusJump, soundsPack}; }
    engine::Seconds GetStateAction(CactusToyStates state) override;
    void OnInteractionStarted(CharControllerBase& character) override;
    void OnInteractionEnded(CharControllerBase& character) override;
    void OnInteractionInterrupted() override;
    void OnInteractionResumed() override;

    engine::Seconds Sit();
    engine::Seconds Jump();
    void PlaceOnSprayer(CharControllerBase& character);
    void SitCharacter(CharControllerBase& character);
    bool IsCharStanding() const;
    void PlayCactusIdleAnimation();
    void PlayDance();
    void SplashCactus();
    void Bloom();
    void Unbloom();
    /// The dance, the idle loop and the splash; the bloom track is left to the caller.
    void ClearPlantTracks();
    void ReturnToIdle();

    Parts _parts;
    const HomeToysSoundsPackData& soundsPack = HomeToysSoundsPackData::Get();
    WaterSplashFXManager waterFXManager;
    CactusStage _stage = CactusStage::Dry;
    int _splashCount = 0;
    /// How long the character stands on the pump between jumps.
    const engine::Seconds waitForSitAnimation = SIT_ANIM_LOOP_TIME;
    /// A tap resumes the play with a jump; after an interruption the first step is drawn again.
    bool _isResumingFromTap = false;
};

} // namespace lumbrook::hub
