#include "game/hub/characters/states/idle_state.hpp"

#include "engine/core/random.hpp"
#include "game/hub/characters/talk/talk_bubble.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr int MAX_IDLE_SKIPS = 3;
constexpr Seconds MIN_IDLE_TIME = 1;
constexpr Seconds MAX_IDLE_TIME = 6;
constexpr float THINK_BUBBLE_CHANCE = 0.2F;

} // namespace

void IdleState::Enter() {
    _gridSystem.NewGridGenerated.Subscribe(this, [this] { _character.TryForceWalk(); });
    _character.MarkOwnCell(true);
    _animator.FadeOutBody();
    _animator.PlayLoop(_character.CurrentIdleAnim());
    _idleTimer = Random::Range(MIN_IDLE_TIME, MAX_IDLE_TIME);
    if (!_character.HasIntention() && !TryLeaveNonWalkableCell()) {
        TryThink();
    }
}

void IdleState::Execute() {
    if (_character.HasIntention()) {
        return;
    }
    _idleTimer -= Time::Delta();
    if (_thinkTimer > 0) {
        _thinkTimer -= Time::Delta();
    }
    if (_idleTimer <= 0 && !_character.IsMovementPaused()) {
        OnIdleEnd();
    }
}

void IdleState::Exit() {
    _character.TalkBubble().HideBubble();
    _character.MarkOwnCell(false);
    _gridSystem.NewGridGenerated.Unsubscribe(this);
}

bool IdleState::TryLeaveNonWalkableCell() {
    // A walk that finds no path enters this state again, which must not ask for the same walk.
    if (_isLeavingCell) {
        return false;
    }
    _isLeavingCell = true;
    const bool hasAsked = _character.TryWalkToNearestWalkableCell(true).has_value();
    _isLeavingCell = false;
    return hasAsked;
}

void IdleState::TryThink() {
    if (_thinkTimer > 0 || !Random::Chance(THINK_BUBBLE_CHANCE) || _character.OldState() == CharState::Drag ||
        _character.IntentionsManager().PreviousIntention() == IntentionType::Merge) {
        return;
    }
    _character.TalkBubble().ShowRandomAreaBubble(BubbleBaseType::Think);
    _thinkTimer = THINK_COOLDOWN;
}

void IdleState::OnIdleEnd() {
    // This runs every frame until the walk starts, so the area's answer only shifts the start by a few frames.
    if (Random::Chance(0.5F) && _character.Area().CheckIfCanWalk()) {
        return;
    }
    if (_walkSkips++ > MAX_IDLE_SKIPS) {
        _walkSkips = 0;
        _character.TryForceWalk();
    }
}

} // namespace lumbrook::hub
