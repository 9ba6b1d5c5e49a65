#include "game/hub/characters/states/idle_state.hpp"

#include "engine/core/random.hpp"
#include "game/hub/characters/talk/talk_bubble.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

int SquaredLength(Vec2i offset) {
    return offset.x * offset.x + offset.y * offset.y;
}

} // namespace

void IdleState::Enter() {
    _gridSystem.NewGridGenerated.Subscribe(this, [this] { _character.TryForceWalk(); });
    const Footing footing = HoldCellUnderFoot();
    _animator.FadeOutBody();
    _animator.PlayLoop(CurrentIdleAnim());
    _idleTimer = Random::Range(MIN_IDLE_TIME, MAX_IDLE_TIME);
    if (_character.HasIntention()) {
        // Two on one cell is no part of any plan: the one that came last makes room, and its intention goes on.
        if (footing == Footing::Taken) {
            TryLeaveCell(true);
        }
        return;
    }
    if (!TryLeaveCell(footing != Footing::Own)) {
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
        OnIdleEnd(false);
    }
}

void IdleState::Exit() {
    _character.TalkBubble().HideBubble();
    _character.MarkOwnCell(false);
    _gridSystem.NewGridGenerated.Unsubscribe(this);
}

IdleState::Footing IdleState::HoldCellUnderFoot() {
    const Vec2i here = _gridSystem.GetCellPosition(_character.Position());
    if (CharControllerBase* other = _character.Area().FindOtherOnCell(here, _character)) {
        // Sent to a cell where another stands, or stopped on one: the other keeps it, though leaving it just now may
        // have freed it.
        _character.TryRemoveFromAreaGrid();
        if (other->TargetGridPos() == here) {
            other->MarkOwnCell(true);
        }
        return Footing::Taken;
    }
    if (_character.TargetGridPos() == here) {
        _character.MarkOwnCell(true);
        return Footing::Own;
    }
    // A walk cut short, a drop or a jump ends short of the recorded cell, which somebody else may then be sent to.
    _character.TryRemoveFromAreaGrid();
    const Cell* cell = _gridSystem.TryGetCell(here);
    if (cell && cell->isOccupied) {
        return Footing::Reserved;
    }
    if (cell) {
        _character.SetTargetGridPos(here);
    }
    return Footing::Own;
}

bool IdleState::TryLeaveCell(bool isCellTaken) {
    // A walk that finds no path enters this state again, which must not ask for the same walk.
    if (_isLeavingCell) {
        return false;
    }
    _isLeavingCell = true;
    std::optional<Vec3> target;
    const bool hasAsked = isCellTaken ? TryStepAside() : _character.TryWalkToNearestWalkableCell(target, true);
    _isLeavingCell = false;
    return hasAsked;
}

bool IdleState::TryStepAside() {
    // A free neighbour can always be reached, where a path further off may be blocked by the crowd.
    const Vec2i here = _gridSystem.GetCellPosition(_character.Position());
    std::optional<Vec2i> beside;
    if (const Cell* cell = _gridSystem.TryGetCell(here)) {
        for (const Cell* neighbour : cell->neighbours) {
            if (neighbour->IsFree(CellType::Walkable) &&
                !_character.Area().FindOtherOnCell(neighbour->position, _character) &&
                (!beside || SquaredLength(neighbour->position - here) < SquaredLength(*beside - here))) {
                beside = neighbour->position;
            }
        }
    }
    WalkRules rules = STROLL;
    rules.maySqueezePast = true;
    std::optional<Vec3> target;
    return _character.TryWalkTo(beside.value_or(_gridSystem.GetNearestEmptyCellPosition(here)), target, rules);
}

void IdleState::TryThink() {
    if (_thinkTimer > 0 || !Random::Chance(THINK_BUBBLE_CHANCE) || _character.OldState() == CharState::Drag ||
        _character.IntentionsManager().PreviousIntention() == IntentionType::Merge) {
        return;
    }
    _character.TalkBubble().ShowRandomAreaBubble(BubbleBaseType::Think);
    _thinkTimer = THINK_COOLDOWN;
}

void IdleState::OnIdleEnd(bool ignoreRandom) {
    // This runs every frame until the walk starts, so the area's answer only shifts the start by a few frames.
    if ((ignoreRandom || Random::Chance(0.5F)) && _character.Area().CheckIfCanWalk()) {
        return;
    }
    if (_walkSkips++ > MAX_IDLE_SKIPS) {
        _walkSkips = 0;
        _character.TryForceWalk();
    }
}

} // namespace lumbrook::hub
