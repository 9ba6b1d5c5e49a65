/*
 * Drives a cactus that is sprayed by jumps and grows stage by stage. Play opens with one sitting
 * step or goes straight to a jump, and jumps follow; each calls `SplashCactus`, which counts
 * towards the next `Bloom`. Methods ask what a track is playing instead of keeping flags: the
 * stand on `Sprayer` tells that the character is standing, and a bloom on `Full` holds back the
 * idle loop. Ending or interrupting the play calls `Unbloom`, which returns the plant to dry.
 */
#include "game/hub/toys/home/cactus.hpp"

#include "engine/core/random.hpp"
#include "engine/particles/particle_system.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr int SQUIRT_COUNT = 5;
constexpr Seconds DANCE_MIX_DURATION = 0.25F;
// In single precision the steps stay just above the thresholds, so an exhale goes strong, strong, basic, weak.
constexpr float FIRST_EXHALE_STRENGTH = 0.3F;
constexpr float EXHALE_STRENGTH_STEP = 0.1F;

// Used directly as track numbers. Spine applies higher tracks over lower ones, so `Full` lies at
// the bottom.
enum CactusAnimationTracks { Full, Movement, Emotion, Intensity, Sprayer };

} // namespace

void Cactus::Init(const EnergyAccumulationDataHolder& data) {
    JumpingToyBase::Init(data);
    waterFXManager.Init(GetNode(), SQUIRT_COUNT);
    PlayCactusIdleAnimation();
}

void Cactus::OnTouchStart() {
    JumpingToyBase::OnTouchStart();
    if (IsOccupied() && IsCharStanding()) {
        _customState = CactusToyStates::Jump;
        // Set before `ReinitializeState`, so that `OnInteractionResumed` keeps the jump chosen
        // above instead of drawing a step at random.
        _isResumingFromTap = true;
        ReinitializeState();
    }
}

Seconds Cactus::GetStateAction(CactusToyStates state) {
    // Whichever step runs now, the next one is a jump, so sitting isn't repeated.
    _customState = CactusToyStates::Jump;
    return state == CactusToyStates::Jump ? Jump() : Sit();
}

void Cactus::OnInteractionStarted(CharControllerBase& character) {
    _customState = Random::Chance(0.5F) ? CactusToyStates::Idle : CactusToyStates::Jump;
    PlaceOnSprayer(character);
}

void Cactus::OnInteractionEnded(CharControllerBase& character) {
    JumpingToyBase::OnInteractionEnded(character);
    Animator().ClearTrackAndResetPose(Full);
    Animator().ClearTrackAndResetPose(Sprayer);
    Unbloom();
}

void Cactus::OnInteractionInterrupted() {
    Animator().ClearTrackAndResetPose(Full);
    Animator().ClearTrackAndResetPose(Movement);
    Unbloom();
}

void Cactus::OnInteractionResumed() {
    const bool keepsStep = std::exchange(_isResumingFromTap, false);
    if (CharControllerBase* character = MainChar()) {
        keepsStep ? PlaceOnSprayer(*character) : OnInteractionStarted(*character);
    }
}

Seconds Cactus::Sit() {
    // With the track cleared, `PlayCactusIdleAnimation` no longer finds its loop there and starts
    // it afresh.
    Animator().ClearTrack(Movement);
    Animator().ClearTrackAndResetPose(Sprayer);
    SitCharacter(*MainChar());
    PlayCactusIdleAnimation();
    ToggleShadow(false);
    return waitForSitAnimation;
}

Seconds Cactus::Jump() {
    if (!IsCharStanding()) {
        ResetCharTransform(Entry::Main);
    }
    // The splash goes first because it may raise the stage: the jump that reaches `Dance` also
    // starts the dance.
    SplashCactus();
    PlayCactusIdleAnimation();
    if (_stage == CactusStage::Dance) {
        PlayDance();
    }
    return OnJumpState(Animator().PlayAnimation(CactusAnimations::Sprayer, Sprayer).SetAlpha(ScaledBySpeed(1, 1.8F)));
}

void Cactus::PlaceOnSprayer(CharControllerBase& character) {
    ResetCharTransform(Entry::Main);
    character.Animator().ClearTrackAndResetPose(0);
    EmptyTracks(character, {0, 1});
    character.Animator().PlayAnimation(CharAnimations::Idle, 0, true);
    SitCharacter(character);
}

void Cactus::SitCharacter(CharControllerBase& character) {
    Settle(character, _parts.sitTarget, SIT_ANIM_TRANSITION_TIME);
    Animator().PlayAnimation(CactusAnimations::SprayerStand, Sprayer);
}

bool Cactus::IsCharStanding() const {
    return Animator().IsAnimationPlayedOnTrack(CactusAnimations::SprayerStand, Sprayer);
}

// The idle loop follows the stage and is started only when it isn't already running, so calling
// this on each jump doesn't restart it. While the bloom of the current stage is on `Full` nothing
// is started; `ReturnToIdle` does that when the bloom completes.
void Cactus::PlayCactusIdleAnimation() {
    using enum CactusAnimations;
    const bool isFirstBloom = _stage == CactusStage::Bloom1;
    const bool isDry = _stage == CactusStage::Dry;
    const CactusAnimations idle = isDry ? IdleDry : (isFirstBloom ? IdleWatered01 : IdleWatered02);
    const bool isBlooming = !isDry && Animator().IsAnimationPlayedOnTrack(isFirstBloom ? Bloom01 : Bloom02, Full);
    if (!isBlooming && !Animator().IsAnimationPlayedOnTrack(idle, Movement)) {
        Animator().PlayAnimation(idle, Movement, true).SetMixDuration(0);
    }
}

void Cactus::PlayDance() {
    if (!Animator().IsAnimationPlayedOnTrack(CactusAnimations::Dance, Intensity)) {
        Animator().PlayAnimation(CactusAnimations::Dance, Intensity, true).SetMixDuration(DANCE_MIX_DURATION);
    }
    engine::TrackEntry dance;
    Animator().TryGetCurrentTrack(Intensity, dance);
    // Set outside the check above, so a dance that is already running also follows the current
    // speed.
    dance.SetAlpha(ScaledBySpeed(0.5F, 1.3F));
}

void Cactus::SplashCactus() {
    Animator().PlayAnimation(CactusAnimations::OnSplash, Emotion);
    _parts.cactusFaceSplashParticle.Play();
    waterFXManager.Play(WaterSquirtAnimation::Diagonal, _parts.sprayerTransform);
    // From a dry plant with a count of zero, the blooms come at splashes 15 and 30 and the dance
    // at 45, as the count starts again at each stage.
    if (++_splashCount >= SPLASH_FOR_STAGE_COUNT && _stage != CactusStage::Dance) {
        _splashCount = 0;
        Bloom();
    }
}

void Cactus::Bloom() {
    _stage = static_cast<CactusStage>(static_cast<int>(_stage) + 1);
    if (_stage == CactusStage::Dance) {
        return;
    }
    const bool isFirst = _stage == CactusStage::Bloom1;
    ClearPlantTracks();
    Animator().ClearTrackAndResetPose(Full);
    Animator()
        .PlayAnimation(isFirst ? CactusAnimations::Bloom01 : CactusAnimations::Bloom02, Full)
        .SetMixDuration(0)
        .OnComplete(this, [this] { ReturnToIdle(); });
    SoundHandler().PlayPitchedSound({isFirst ? HomeToySound::CactusBloom01 : HomeToySound::CactusBloom02, soundsPack},
                                    1);
}

void Cactus::Unbloom() {
    ClearPlantTracks();
    Animator().ClearTrack(Full);
    // The stage turns dry at once, so the idle loop chosen when the animation completes is the dry
    // one; the old value still picks the animation.
    const CactusStage stage = std::exchange(_stage, CactusStage::Dry);
    if (stage == CactusStage::Dry) {
        Animator().ClearTrackAndResetPose(Full);
        PlayCactusIdleAnimation();
        return;
    }
    _splashCount = 0;
    SoundHandler().PlayPitchedSound({HomeToySound::CactusUnBloom, soundsPack}, 1);
    // The strength lives in the lambda, so each exhale starts from 0.3 and falls by 0.1 per spray:
    // about 0.3, 0.2, 0.1 and 0.
    const auto exhale = [this, strength = FIRST_EXHALE_STRENGTH](std::string_view event) mutable {
        // Its "SFX_RunningWaterStart" and "SFX_RunningWaterStop" events are left to the sound of the exhale.
        if (event == "VFX_Spray") {
            waterFXManager.Play(SplashOfStrength(strength), _parts.cactusUnbloomSquirtTransform);
            strength -= EXHALE_STRENGTH_STEP;
        }
    };
    Animator()
        .PlayAnimation(stage == CactusStage::Bloom1 ? CactusAnimations::Unbloom01 : CactusAnimations::Unbloom02, Full)
        .SetMixDuration(0)
        .OnEvent(this, exhale)
        .OnComplete(this, [this] {
            Animator().ClearTrackAndResetPose(Full);
            PlayCactusIdleAnimation();
        });
}

void Cactus::ClearPlantTracks() {
    Animator().ClearTrack(Intensity);
    Animator().ClearTrack(Movement);
    Animator().ClearTrackAndResetPose(Emotion);
}

void Cactus::ReturnToIdle() {
    // Cleared first, or the bloom could still count as playing and hold back the idle loop.
    Animator().ClearTrack(Full);
    PlayCactusIdleAnimation();
}

} // namespace lumbrook::hub
