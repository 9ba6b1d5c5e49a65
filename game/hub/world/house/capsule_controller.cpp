/*
 * Takes one reusable capsule through set-up, taps, readiness, opening and hiding. `Init` puts back
 * what the previous use changed and gives the timer a callback that brings up the bobbing arrow.
 * `TryIncreaseStage` only counts and animates; its false result leaves it to the caller to call
 * `OpenCapsule`. That plays the opening and starts a routine which hides the node and then reports
 * back. `_isCapsuleBeingOpened` is set for the length of the opening and holds back the arrow.
 */
#include "game/hub/world/house/capsule_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/shared/character_skins_config.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds FADE_TIME = 0.3F;
constexpr float HINT_BOB_HEIGHT = 0.2F;
constexpr Seconds HINT_BOB_TIME = 0.4F;
constexpr float OPENING_GLOW_SPEED = 2;

} // namespace

CapsuleController::CapsuleController(const Definition& definition)
    : InteractableCharBase(definition.collider), _parts(definition), _spotId(definition.spotId) {}

void CapsuleController::Init(PombleType kind, int stage, int maxStage, int spotId, DateTime timerStart,
                             DateTime timerEnd, int skippedSeconds, bool startTimer, bool showAdIcon) {
    _spotId = spotId;
    _maxStage = maxStage;
    _stage = stage;
    GetNode().SetActive(true);

    Animator().SpineRenderer().SetSkin(CharacterSkinsConfig::GetSkinName(kind));
    _type = kind;
    // Nothing of the last capsule's opening may be mixed into this one.
    Animator().ResetAll();
    Animator().PlayAnimation(CapsuleAnimations::Click01);
    // `StageAnimation` reads `_stage` and `_maxStage`, so both must be set by now. The random
    // delay keeps capsules that are set up together from looping in step.
    Animator().QueueAnimation(StageAnimation(), 0, true).SetDelay(Random::Range(-1.0F, 1.0F));

    ToggleInteractableCollider(true);
    if (_parts.hintArrow) {
        StopHint();
        _parts.hintArrow->SetAlpha(0);
    }
    // Cleared before the timer gets its callback, since `InitHint` does nothing while this is set.
    _isCapsuleBeingOpened = false;
    Timer().Init(
        timerStart, timerEnd, skippedSeconds, [this] { OnTimerComplete(); }, startTimer, showAdIcon);

    // The first call records the scale as it was laid out; later calls return to it, whatever has
    // changed it since.
    if (!_originalScale) {
        _originalScale = GetNode().LocalScale();
    } else {
        GetNode().SetLocalScale(*_originalScale);
    }
    // `OpenCapsule` leaves the glow stopped and at double speed.
    _parts.glow.SetSimulationSpeed(1);
    _parts.glow.Play();
    // A fade of the last opening that is still running would hide the shadow again.
    tween::Kill(_parts.shadow);
    _parts.shadow.SetAlpha(1);
}

bool CapsuleController::TryIncreaseStage() {
    // The count rises even when the result is false. With `_maxStage` 3, the first two taps from
    // stage 0 return true and the third returns false.
    ++_stage;
    if (!CanIncreaseStage()) {
        return false;
    }
    Animator().PlayAnimation(StageAnimation(), 0, true);
    return true;
}

void CapsuleController::OpenCapsule(std::function<void()> onComplete, const CapsuleSoundsPackData& soundsPack) {
    if (_parts.hintArrow) {
        StopHint();
        tween::Fade(*_parts.hintArrow, 0, FADE_TIME);
    }
    _isCapsuleBeingOpened = true;
    ToggleInteractableCollider(false);
    tween::Fade(_parts.shadow, 0, FADE_TIME);
    _parts.glow.StopEmitting();
    _parts.glow.SetSimulationSpeed(OPENING_GLOW_SPEED);

    const TrackEntry opening = Animator().PlayAnimation(CapsuleAnimations::OpenFadeFast);
    // The event's name is ignored, so each event of this animation plays the sound. `soundsPack`
    // is captured by reference and must outlive the opening.
    opening.OnEvent(this, [this, &soundsPack](std::string_view) {
        PlaySound(CapsuleSounds::Open, soundsPack, GetCenterPosition());
    });
    StartRoutine(VanishAfter(opening.Duration(), std::move(onComplete)));
}

// Both parameters are taken by value because the routine goes on after `OpenCapsule` has returned.
// The node is hidden and the flag cleared before the callback runs, so the callback may already
// call `Init` for the next capsule without having that undone here.
Routine CapsuleController::VanishAfter(Seconds delay, std::function<void()> onComplete) {
    co_await WaitSeconds(delay);
    GetNode().SetActive(false);
    _isCapsuleBeingOpened = false;
    CallOnce(onComplete);
}

void CapsuleController::ToggleInteractableCollider(bool isEnabled) {
    InteractableCharBase::ToggleInteractableCollider(isEnabled);
    _parts.additionalCollider.SetEnabled(isEnabled);
}

CapsuleAnimations CapsuleController::StageAnimation() const {
    if (_stage == 0) {
        return CapsuleAnimations::Idle02;
    }
    const float share = static_cast<float>(_stage) / static_cast<float>(_maxStage);
    // With `_maxStage` 10, stages 1 to 3 give `Click01`, 4 to 6 `Click02` and 7 upwards `Click03`.
    // The first test matters for small maximums: at stage 1 of 2 the share is only 0.5, yet the
    // last look is due.
    if (_maxStage - _stage < 2 || share > 0.66F) {
        return CapsuleAnimations::Click03;
    }
    return share <= 0.33F ? CapsuleAnimations::Click01 : CapsuleAnimations::Click02;
}

void CapsuleController::OnTimerComplete() {
    InitHint();
}

void CapsuleController::InitHint() {
    // The opening has faded the arrow out; a timer that runs out under it must not bring it back.
    if (!_parts.hintArrow || _isCapsuleBeingOpened) {
        return;
    }
    SpriteRenderer& hintArrow = *_parts.hintArrow;
    Node& arrow = hintArrow.GetNode();
    // The height is recorded before the first bob moves the arrow. Later calls start from it
    // again, as a killed bob can leave the arrow anywhere on its way and the offset would
    // otherwise add up.
    if (!_originalHintPosY) {
        _originalHintPosY = arrow.LocalPosition().y;
    } else {
        Vec3 position = arrow.LocalPosition();
        position.y = *_originalHintPosY;
        arrow.SetLocalPosition(position);
    }
    hintArrow.SetAlpha(0);
    StopHint();
    tween::Fade(hintArrow, 1, FADE_TIME);
    tween::LocalMoveY(arrow, *_originalHintPosY + HINT_BOB_HEIGHT, HINT_BOB_TIME)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo)
        .SetDelay(Random::Value());
}

// The fade runs on the renderer and the bob on its node, so each is killed separately. Callers
// must have checked that there is an arrow.
void CapsuleController::StopHint() const {
    tween::Kill(*_parts.hintArrow);
    tween::Kill(_parts.hintArrow->GetNode());
}

} // namespace lumbrook::hub
