/*
 * Runs a crab with its looping body looks on track 0 and its blinks on track 2, so that a blink
 * leaves a dance or a walk in place. Init comes before the per-frame UpdateManually, which drives
 * the blinks and the countdown that ends a hiding. The flag _isHidden ties Hide, Show, WalkTo and
 * that countdown together.
 */
#include "game/hub/world/beach/crab.hpp"

#include "engine/core/random.hpp"
#include <array>

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr int BLINK_TRACK = 2;
constexpr float BLINK_THRESHOLD = 0.9F;
constexpr Seconds BLINK_COOLDOWN = 0.25F;
constexpr Vec2 HIDDEN_TIME_RANGE{2, 5};
constexpr std::array DANCES{CrabAnimations::Dance01, CrabAnimations::Dance02, CrabAnimations::Dance03,
                            CrabAnimations::Dance04, CrabAnimations::Dance05};

} // namespace

// The place is fixed before the first idle look, which may already start a stroll from it. This
// name hides the base Init that takes the house, so that one has to be called through the base
// type.
void Crab::Init() {
    _cachedKeyframes.assign(_blinkCurve.Keys().begin(), _blinkCurve.Keys().end());
    TakeDefaultPosition();
    PlayIdleAnimation();
}

void Crab::UpdateManually() {
    UpdateBlink();
    if (_isHidden) {
        _timeToShow -= Time::Delta();
        if (_timeToShow <= 0) {
            Show(DefaultX());
        }
    }
}

void Crab::UpdateBlink() {
    _blinkTime += Time::Delta();
    // The last key's time is the length of the loop. Without keys the limit is 0, which holds the
    // time at 0.
    if (_blinkTime > (_cachedKeyframes.empty() ? 0 : _cachedKeyframes.back().time)) {
        _blinkTime = 0;
    }
    _blinkCooldown -= Time::Delta();
    // The cooldown keeps a long high stretch from restarting Blink every frame: 0.41 seconds at
    // 0.9 or more give one blink at the start and another about 0.25 seconds later.
    if (_blinkCooldown <= 0 && _blinkCurve.Evaluate(_blinkTime) >= BLINK_THRESHOLD) {
        _crabAnimator.PlayAnimation(CrabAnimations::Blink, BLINK_TRACK);
        _blinkCooldown = BLINK_COOLDOWN;
    }
}

bool Crab::PlayActiveAnimation() {
    if (!NonInteractableHouseChar::PlayActiveAnimation()) {
        return false;
    }
    QueueRandomDance();
    return true;
}

bool Crab::PlayIdleAnimation() {
    if (!NonInteractableHouseChar::PlayIdleAnimation()) {
        return false;
    }
    // From rest the base has already given half of the chances to a stroll, which leaves 1/4 for
    // Idle and 1/4 for hiding.
    if (Random::Chance(0.5F)) {
        _crabAnimator.PlayAnimation(CrabAnimations::Idle, 0, true);
    } else {
        Hide();
    }
    return true;
}

bool Crab::PlayPartyAnimation() {
    if (!NonInteractableHouseChar::PlayPartyAnimation()) {
        return false;
    }
    if (_isHidden) {
        // A hidden crab has to come out first. The dance then replaces the Idle that Show has
        // queued, instead of waiting behind it.
        Show(DefaultX(), [this] { PlayRandomDance(); });
    } else {
        QueueRandomDance();
    }
    return true;
}

void Crab::QueueRandomDance() {
    _crabAnimator.QueueAnimation(Random::Pick(DANCES), 0, true);
}

void Crab::PlayRandomDance() {
    _crabAnimator.PlayAnimation(Random::Pick(DANCES), 0, true);
}

void Crab::WalkTo(float x, std::function<void()> onComplete) {
    // Or it would pop up at its own place in the middle of the walk.
    _isHidden = false;
    _crabAnimator.PlayAnimation(CrabAnimations::WalkLeft, 0, true);
    NonInteractableHouseChar::WalkTo(x, std::move(onComplete));
}

void Crab::Show(float x, std::function<void()> onComplete) {
    _isHidden = false;
    SetX(x);
    const TrackEntry appear = _crabAnimator.PlayAnimation(CrabAnimations::Appear);
    _crabAnimator.QueueAnimation(CrabAnimations::Idle, 0, true);
    if (!onComplete) {
        return;
    }
    // Whatever replaces the coming out before it ends takes the call with it.
    if (appear) {
        appear.OnComplete(this, std::move(onComplete));
    } else {
        // With no entry to wait for, the callback runs at once, so the caller's next step is not
        // lost.
        onComplete();
    }
}

void Crab::Hide() {
    _isHidden = true;
    // UpdateManually counts these 2 to 5 seconds down and then brings the crab out at its own
    // place.
    _timeToShow = Random::Range(HIDDEN_TIME_RANGE.x, HIDDEN_TIME_RANGE.y);
    _crabAnimator.PlayAnimation(CrabAnimations::Hide);
    _crabAnimator.QueueAnimation(CrabAnimations::Hidden, 0, true);
}

} // namespace lumbrook::hub
