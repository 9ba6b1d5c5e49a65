/*
 * Runs one hub character from its first Init through its reuse from a pool. CharUpdate drives the
 * intentions and then the current state, and state changes go through ChangeState, which also
 * brings a jumping or lifted body back down. Walk requests are accepted only while idle: they free
 * the old grid cell, store the rules and the target, and enter Walk. The cell in `_targetGridPos`
 * is the character's claim on the grid and has to be given back before it is replaced or the
 * character is retired. Skins, tint, glowsticks, bubbles and water effects are handled alongside.
 */
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/characters/visibility_event_handler.hpp"

#include "engine/core/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/effects/effects_manager.hpp"
#include "game/foundation/effects/glowstick_effect.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/hub/characters/animation/char_effects.hpp"
#include "game/hub/characters/intentions/hold_position_intention.hpp"
#include "game/hub/characters/merging/merge_hint_controller.hpp"
#include "game/hub/characters/states/drag_state.hpp"
#include "game/hub/characters/states/eat_state.hpp"
#include "game/hub/characters/states/idle_state.hpp"
#include "game/hub/characters/states/in_toy_state.hpp"
#include "game/hub/characters/states/jump_state.hpp"
#include "game/hub/characters/states/return_from_drag_state.hpp"
#include "game/hub/characters/states/talk_state.hpp"
#include "game/hub/characters/talk/talk_bubble.hpp"
#include "game/hub/world/occupancy/occupiable_objects_mediator.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float VOICE_VOLUME = 0.3F;
constexpr Vec3 SMOKE_OFFSET{0, 0, 0.3F};
constexpr Vec3 SPLASH_OFFSET{0, 0.4F, 0.05F};
// What HeadFor accepts as a substitute when the wanted cell is taken.
constexpr CellType WALK_TARGET_CELL_TYPES = CellType::Walkable | CellType::Restricted;
constexpr float BUBBLE_SPEED_AT_OTHER = 10;
constexpr float BUBBLE_SPEED_ALONE = 3;
/// The share of the water's half-width at which the ripple is gone.
constexpr float RIPPLE_REACH = 0.9F;

// Both kinds of jump count as one, so ChangeState does not drop the body when one follows the
// other.
bool IsJump(CharState state) {
    return state == CharState::Jump || state == CharState::JumpOutOfObject;
}

// Going from Drag to ReturnFromDrag keeps the lift, which the fall still needs.
bool IsLifted(CharState state) {
    return state == CharState::Drag || state == CharState::ReturnFromDrag;
}

} // namespace

CharControllerBase::CharControllerBase(const Definition& definition)
    : InteractableCharBase(definition.collider, {&definition.figure}), _parts(definition),
      _ripple(definition.effects.Ripple()), _glowsticksFx(definition.effects.GlowsticksFx()),
      _bubbleBlowFx(definition.effects.BubbleBlowFx()), _moveSpeed(DEFAULT_MOVE_SPEED) {}

// The first call sets everything up. On a reused object only the kind is taken from the arguments;
// the grid, managers, sounds and bubble data stay those of the first call.
void CharControllerBase::Init(lumbrook::PombleType pombleType, IGridSystem& gridSystem,
                              OccupiableObjectsMediator& occupiableObjectsMediator, IPomblesManager& pomblesManager,
                              IEffectsManager& fxManager, const CharacterSoundsPackData& soundPack,
                              const bubbles::HubData& talkBubbleData) {
    // Set ahead of both paths, since each of them dresses the character by its kind.
    _pombleType = pombleType;
    if (_isInitialized) {
        RefreshChar();
        return;
    }
    _soundPack = &soundPack;
    _isVisible = true;
    _isInitialized = true;
    // Half the jump's length: a jump of 0.8 seconds gives the hint 0.4.
    HintController().Init(Animator().GetAnimationDuration(CharAnimations::Jump) / 2);
    // The characters manager is also the one that answers where its characters may walk.
    _area = &dynamic_cast<IArea&>(pomblesManager);
    _gridSystem = &gridSystem;
    _occupiableObjectMediator = &occupiableObjectsMediator;
    _fxManager = &fxManager;
    SetInitialSkin(false);
    SetWalkType(WalkType::Normal);
    TalkBubble().Init(talkBubbleData);
    RegisterStates(gridSystem, soundPack);
    _intentionsManager.Init(*this, pomblesManager, occupiableObjectsMediator, gridSystem);
    // Needs the states registered above, since ChangeState looks them up with at(), which throws
    // for a missing one.
    ChangeState(State::Idle);
    ClearRestrictedActions();
}

// Walk is left out, because adults and blobs register different ones before they call the base
// Init.
void CharControllerBase::RegisterStates(IGridSystem& gridSystem, const CharacterSoundsPackData& soundPack) {
    _states[State::Idle] = std::make_unique<IdleState>(*this, gridSystem);
    _states[State::Drag] = std::make_unique<DragState>(*this, soundPack);
    _states[State::InOccupiedObject] = std::make_unique<InToyState>(*this);
    _states[State::Jump] = std::make_unique<JumpState>(*this);
    _states[State::JumpOutOfObject] = std::make_unique<JumpOutOfToyState>(*this, gridSystem);
    _states[State::ReturnFromDrag] = std::make_unique<ReturnFromDragState>(*this, soundPack);
    _states[State::Talk] = std::make_unique<TalkState>(*this, gridSystem);
    _states[State::Eat] = std::make_unique<EatState>(*this, soundPack);
}

void CharControllerBase::RefreshChar() {
    // If the collider was still disabled, the next update takes the time below zero and enables
    // it.
    _collidersDisabledTime = 0;
    // Has to come before SetInitialSkin, which would otherwise put on the skin kept from the
    // character's former kind.
    Animator().ClearMaterialsAndTextures();
    Animator().ClearTrackAndResetPose(0);
    HintController().SetHintScaleAnimDuration(Animator().GetAnimationDuration(CharAnimations::Jump) / 2);
    SetInitialSkin(false);
    SetWalkType(WalkType::Normal);
    ChangeState(State::Idle);
    ClearRestrictedActions();
}

void CharControllerBase::Retire() {
    // The callbacks of its walks, waits and slides would otherwise fire on the next character that the object becomes.
    _life.Renew();
    // A pooled object is updated no more: a state left running would keep its cell and its walk into the next life.
    _stateMachine.Stop();
    // Set directly, as no state is to be entered here. The next ChangeState then sees neither a
    // jump nor a lift to undo.
    _state = State::Idle;
    // Without this the cell it stood on or walked to stays reserved for good, and the area's grid loses a cell for
    // every stashed or merged character.
    TryRemoveFromAreaGrid();
    _isToBeStashed = false;

    // Brought back from the stash, it would otherwise come back half grown, half tinted, lifted off the ground, with an
    // old bubble or ripple about it: a stashed character is released wherever its pop-up, tint or jump had got to.
    tween::Kill(GetNode());
    _tintTweener.Kill();
    GetNode().SetLocalScale(1);
    LowerBody();
    TalkBubble().HideBubbleImmediate();
    // CharUpdate sets the ripple's alpha from these bounds, so they are emptied together with
    // stopping the effect.
    _currentWaterBounds = {};
    StopWaterEffect();
}

// The ripple is updated last, from the position that the intentions and the state have left in
// this call. The collider's countdown runs only while it is disabled: with 0.5 seconds left and
// frames of 0.1 it comes back after about five calls.
void CharControllerBase::CharUpdate() {
    _intentionsManager.UpdateManually();
    _stateMachine.UpdateManually();
    UpdateWaterEffectTransparency(_currentWaterBounds);
    if (!IsInteractableColliderEnabled()) {
        _collidersDisabledTime -= Time::Delta();
        if (_collidersDisabledTime <= 0) {
            EnableInteractableCollider();
        }
    }
}

void CharControllerBase::OnActivate() {
    // The renderer tells when it comes into sight of a camera and when it leaves the sight of all.
    _parts.visibilityEventHandler.BecameVisible.Subscribe(this, &CharControllerBase::OnVisible);
    _parts.visibilityEventHandler.BecameInvisible.Subscribe(this, &CharControllerBase::OnInvisible);
}

// The pose is reset and the flag set before the event is raised, so listeners find the character
// already visible.
void CharControllerBase::OnVisible() {
    Animator().ResetSpine();
    _isVisible = true;
    BecameVisible.Raise(*this);
}

void CharControllerBase::OnInvisible() {
    _isVisible = false;
    BecameInvisible.Raise(*this);
}

void CharControllerBase::OnDeactivate() {
    _parts.visibilityEventHandler.BecameVisible.Unsubscribe(this);
    _parts.visibilityEventHandler.BecameInvisible.Unsubscribe(this);
}

// The signs stay just in front of the body: order 5 puts them at 6.
void CharControllerBase::SetSortingOrder(int order) {
    InteractableCharBase::SetSortingOrder(order);
    _parts.signs.SetSortingOrder(order + 1);
}

// Keeps x and z and drops the height: (2, 0.7, 3) becomes (2, 0, 3).
void CharControllerBase::PutOnGround() const {
    SetPosition(Position() * Vec3(1, 0, 1));
}

// Both checks compare the old state with the new one, so they have to run before `_state` is
// replaced.
void CharControllerBase::ChangeState(State newState) {
    // A jump cut short would leave it standing in the air.
    if (IsJump(_state) && !IsJump(newState)) {
        PutOnGround();
    }
    // So would a drag ended otherwise than by its fall.
    if (IsLifted(_state) && !IsLifted(newState)) {
        LowerBody();
    }
    // The new state is in place before the state machine switches, so code that runs during the
    // switch and asks the controller sees the new state, with the former one in `_oldState`.
    _oldState = std::exchange(_state, newState);
    _stateMachine.ChangeState(*_states.at(newState));
}

bool CharControllerBase::HasReachedMaxEnergy() const {
    return _occupiableObjectMediator->HasReachMaxBatteryEnergy();
}

// The cell is given up at once, so that others can use it while the character is held.
void CharControllerBase::OnTouchStart() {
    TryRemoveFromAreaGrid();
    ChangeState(State::Drag);
}

void CharControllerBase::OnTouchEnd() {
    ChangeState(State::ReturnFromDrag);
}

// A drag lifts the skeleton's node and not the character's own, so only the local offset is
// cleared. The height of a jump is removed by PutOnGround.
void CharControllerBase::LowerBody() {
    Animator().SpineRenderer().GetNode().SetLocalPosition(Vec3(0));
    Shadow().SetEnabled(false);
}

// A refusal fills in the zero vector here, where the overloads that take a cell leave the position
// empty, so the return value is what tells whether a walk began.
bool CharControllerBase::TryWalkTo(Vec3 targetPosition, std::optional<Vec3>& targetCellPosition,
                                   CellType restrictedTargetCellTypes, CellType restrictedWalkCellTypes,
                                   bool isRunning) {
    if (!IsIdle()) {
        targetCellPosition = Vec3(0);
        return false;
    }
    PrepareWalk({restrictedTargetCellTypes, restrictedWalkCellTypes, isRunning});
    targetCellPosition = HeadFor(targetPosition, Grid().GetCellPosition(targetPosition));
    return true;
}

bool CharControllerBase::TryWalkTo(Vec2i targetCellPosition, std::optional<Vec3>& targetPosition,
                                   CellType restrictedTargetCellTypes, CellType restrictedWalkCellTypes,
                                   bool isRunning) {
    return TryWalkTo(targetCellPosition, targetPosition,
                     {restrictedTargetCellTypes, restrictedWalkCellTypes, isRunning});
}

bool CharControllerBase::TryWalkTo(Vec2i targetCell, std::optional<Vec3>& targetPosition, const WalkRules& rules) {
    targetPosition.reset();
    if (!IsIdle()) {
        return false;
    }
    PrepareWalk(rules);
    // The position handed back may belong to another cell than the one asked for, if HeadFor had
    // to give way.
    targetPosition = HeadFor(Grid().GetWorldPosition(targetCell), targetCell);
    return true;
}

// The direction's y runs along world z. It is used without normalizing, so its length scales the
// step: (0, 2) with a distance of 1 aims two units ahead. Only the distance is capped.
bool CharControllerBase::TryWalkToDirection(Vec2 direction, float distance, std::optional<Vec3>& targetCellPos,
                                            CellType restrictedTargetCellTypes, CellType restrictedWalkCellTypes,
                                            bool isRunning) {
    targetCellPos.reset();
    if (!IsIdle()) {
        return false;
    }
    PrepareWalk({restrictedTargetCellTypes, restrictedWalkCellTypes, isRunning});
    const Vec3 point =
        Position() + Vec3(direction.x, 0, direction.y) * std::min(distance, MAX_DISTANCE_DIRECTIONAL_WALK);
    const Vec2i cell = Grid().GetNearestEmptyCellPosition(Grid().GetCellPosition(point));
    targetCellPos = HeadFor(Grid().GetWorldPosition(cell), cell);
    return true;
}

// Leads the character off a non-walkable cell. On any other cell it returns false and leaves the
// intention alone.
bool CharControllerBase::TryWalkToNearestWalkableCell(std::optional<Vec3>& targetPos, bool resetIntention) {
    targetPos.reset();
    Vec2i cell;
    if (!IsCurrentCellNonWalkable(cell)) {
        return false;
    }
    if (resetIntention) {
        SetCurrentIntention(IntentionType::None);
    }
    return TryWalkTo(Grid().GetNearestEmptyCellPosition(cell), targetPos, COVERED_CELL_TYPES, NO_CELL_TYPES);
}

// Enters Walk without a target position and, after PrepareWalk, without a claimed cell.
bool CharControllerBase::TryForceWalk() {
    if (!IsIdle()) {
        return false;
    }
    PrepareWalk({.restrictedTargetCellTypes = COVERED_CELL_TYPES, .restrictedWalkCellTypes = CellType::NonWalkable});
    _targetPos.reset();
    ChangeState(State::Walk);
    return true;
}

// The old cell is freed before a new one is sought; otherwise the character's own claim could make
// the cell it stands on look taken.
void CharControllerBase::PrepareWalk(const WalkRules& rules) {
    TryRemoveFromAreaGrid();
    UpdateWalkType(rules.isRunning);
    _restrictedTargetCellTypes = rules.restrictedTargetCellTypes;
    _restrictedWalkCellTypes = rules.restrictedWalkCellTypes;
    _maySqueezePast = rules.maySqueezePast;
}

Vec3 CharControllerBase::HeadFor(Vec3 position, Vec2i cell) {
    // Meetings rely on reaching exactly the place asked for. But one who stands there, or is on the way there, keeps
    // it, and the walk ends on the nearest free cell instead; only when there is none does it go there all the same.
    if (const Cell* wanted = Grid().TryGetCell(cell);
        wanted && (wanted->isOccupied || Area().FindOtherOnCell(cell, *this))) {
        const Vec2i nearest = Grid().GetNearestEmptyCellPosition(cell, WALK_TARGET_CELL_TYPES);
        if (const Cell* free = Grid().TryGetCell(nearest);
            free && free->IsFree(WALK_TARGET_CELL_TYPES) && !Area().FindOtherOnCell(nearest, *this)) {
            cell = nearest;
            position = Grid().GetWorldPosition(cell);
        }
    }
    // Target and cell have to be stored before the state changes, so that they are there when Walk
    // starts. The cell is only noted here; MarkOwnCell is what marks it in the grid.
    _targetPos = position;
    _targetGridPos = cell;
    ChangeState(State::Walk);
    return position;
}

Vec2i CharControllerBase::CurrentCell() const {
    return Grid().GetCellPosition(Position());
}

// Fills in the cell whatever the answer, and TryWalkToNearestWalkableCell searches from it.
// Outside the grid the answer is false.
bool CharControllerBase::IsCurrentCellNonWalkable(Vec2i& cellPos) const {
    cellPos = CurrentCell();
    const Cell* cell = Grid().TryGetCell(cellPos);
    return cell && cell->cellType == CellType::NonWalkable;
}

// False while still walking, even within reach of the target, and false when there is no target.
bool CharControllerBase::IsAtTargetPosition() const {
    return _targetPos && !IsWalking() && glm::distance(Position(), *_targetPos) <= MIN_DISTANCE;
}

// A run gets a new random speed with each call, between the limits of the character's own kind, so
// characters do not run in step. Other walk types share the default speed.
void CharControllerBase::SetWalkType(WalkType walkType) {
    _currentWalkType = walkType;
    _moveSpeed = walkType == WalkType::Run ? Random::Range(RunSpeedRange().x, RunSpeedRange().y) : DEFAULT_MOVE_SPEED;
}

// With a broom or duster the walk type stays, and the wish to run is ignored.
void CharControllerBase::UpdateWalkType(bool isRunning) {
    if (_currentWalkType == WalkType::Normal || _currentWalkType == WalkType::Run) {
        SetWalkType(isRunning ? WalkType::Run : WalkType::Normal);
    }
}

CharAnimations CharControllerBase::GetCurrentWalkAnim(Directions direction) const {
    using enum CharAnimations;
    // By walk type, then by direction.
    constexpr std::array<std::array<CharAnimations, 2>, 4> WALKS{{{LeftWalk, RightWalk},
                                                                  {BroomWalkLeft, BroomWalkRight},
                                                                  {LeftRun, RightRun},
                                                                  {DusterWalkLeft, DusterWalkRight}}};
    // The values of both enums serve as indexes, so the rows and columns have to keep their order:
    // row 2, column 0 is LeftRun. A walk type without a row makes at() throw.
    return WALKS.at(static_cast<std::size_t>(_currentWalkType)).at(static_cast<std::size_t>(direction));
}

void CharControllerBase::StopAndPauseMove(bool changeIntention) {
    _isMovementPaused = true;
    if (changeIntention) {
        SetCurrentIntention(IntentionType::HoldCurrentPosition);
    }
}

void CharControllerBase::ResumeMove(bool clearIntentions) {
    _isMovementPaused = false;
    if (clearIntentions) {
        SetCurrentIntention(IntentionType::None);
    }
}

// The old cell is freed first, since after the assignment nothing would remember it.
void CharControllerBase::SetTargetGridPos(Vec2i newPos) {
    TryRemoveFromAreaGrid();
    _targetGridPos = newPos;
    MarkOwnCell(true);
}

void CharControllerBase::MarkOwnCell(bool isOccupied) {
    if (_targetGridPos) {
        Grid().TrySetCellState(*_targetGridPos, isOccupied);
    }
}

// The exchange empties the claim before the area is told, so a second call does nothing and cannot
// free a cell that someone else has taken since.
void CharControllerBase::TryRemoveFromAreaGrid() {
    if (const std::optional<Vec2i> cell = std::exchange(_targetGridPos, {})) {
        Area().ClearGridPos(*cell);
    }
}

// Slides the character to a point, with a separate easing per axis. The three tweens last equally
// long, so the end of the vertical one stands for all. The target cell is claimed at the start,
// and movement stays paused until the landing.
void CharControllerBase::SetPos(Vec3 targetPos, Seconds moveDuration, std::function<void()> onComplete) {
    _isMovementPaused = true;
    SetTargetGridPos(Grid().GetCellPosition(targetPos));
    LowerBody();
    tween::MoveX(GetNode(), targetPos.x, moveDuration).SetEase(Ease::InQuint);
    tween::MoveZ(GetNode(), targetPos.z, moveDuration).SetEase(Ease::Linear);
    tween::MoveY(GetNode(), 0, moveDuration)
        .SetEase(Ease::InBack)
        .OnComplete([this, targetPos, onComplete = std::move(onComplete)] {
            // If it was picked up during the slide, the landing animation would replace that of
            // the drag on the same track. The pause is still lifted and the callback still called.
            if (_state != State::Drag) {
                PlayLanding(targetPos);
            }
            ResumeMove(false);
            if (onComplete) {
                onComplete();
            }
        });
}

// Puts the character down at once, without a slide. Its own cell is freed first, so that it can be
// found as the nearest one. Movement is still paused on return; ResumeMove lifts that.
void CharControllerBase::SetPosToNearestWalkableCell(Vec3 targetPos, std::optional<Vec2> directionConstraint) {
    TryRemoveFromAreaGrid();
    _isMovementPaused = true;
    const Vec2i landing = Grid().GetNearestEmptyCellPosition(Grid().GetCellPosition(targetPos), CellType::Walkable, 0,
                                                             directionConstraint);
    SetPosition(Grid().GetWorldPosition(landing));
    SetTargetGridPos(landing);
    LowerBody();
    PlayLanding(Position());
}

// Clearing the full-body track and dropping with no mix time cuts straight to the landing, without
// blending from the former pose. Idle is queued behind it.
void CharControllerBase::PlayLanding(Vec3 position) {
    _fxManager->PlayEffect(EffectType::ImpactSmoke, position + SMOKE_OFFSET);
    Animator().SetEmptyAnimation(CharAnimationTracks::Full, 0);
    Animator().PlayAnimation(CharAnimations::OnDrop).SetMixDuration(0);
    Animator().QueueLoop(CharAnimations::Idle);
}

void CharControllerBase::OccupyObject(OccupiableObject& occupiableObject) {
    ChangeState(State::InOccupiedObject);
    _intentionsManager.TryUseItem(&occupiableObject, true);
}

// At once means straight to Idle, without the jump. Otherwise it jumps out, but only if it is in
// an object.
void CharControllerBase::UnoccupyObject(bool immediately) {
    if (immediately) {
        ChangeState(State::Idle);
    } else if (IsPlacedInOccupiableObject()) {
        ChangeState(State::JumpOutOfObject);
    }
}

void CharControllerBase::ForceRemoveFromOccupiableObject() {
    if (IsPlacedInOccupiableObject()) {
        _occupiableObjectMediator->EndOccupiableObjectInteraction(*this, false);
    }
}

OccupiableObject* CharControllerBase::GetOccupiedObjectByChar() const {
    return _occupiableObjectMediator->GetOccupiedObjectByChar(*this);
}

void CharControllerBase::DisableInteractableCollider(Seconds time) {
    _collidersDisabledTime = time;
    ToggleInteractableCollider(false);
}

void CharControllerBase::EnableInteractableCollider() {
    _collidersDisabledTime = 0;
    ToggleInteractableCollider(true);
}

// Stops tweens on the skeleton's node only; those that move the character's own node go on.
void CharControllerBase::StopTweensAndDisableCollider() {
    TryRemoveFromAreaGrid();
    tween::Kill(Animator().SpineRenderer().GetNode());
    DisableInteractableCollider();
}

// Looks at the other's celebration but at its own tint, so the answer may differ when the two are
// asked the other way round.
bool CharControllerBase::CanMergePombles(const CharControllerBase& otherChar) const {
    return &otherChar != this && _pombleType == otherChar._pombleType && CharType() == otherChar.CharType() &&
           !otherChar.IsCelebrating() && !_tintTweener;
}

bool CharControllerBase::IsHintEnabled() const {
    return HintController().GetNode().IsActiveSelf();
}

// Whether the hint was on has to be read before the toggle. Switching off a hint that was not on
// leaves the current intention as it is.
void CharControllerBase::ToggleMergeHint(bool isOn) {
    const bool wasOn = IsHintEnabled();
    HintController().Toggle(isOn);
    if (isOn) {
        SetCurrentIntention(IntentionType::Merge);
    } else if (wasOn && _intentionsManager.PreviousIntention() == IntentionType::HoldPosition) {
        RestoreHeldPosition();
    } else if (wasOn) {
        SetCurrentIntention(IntentionType::None);
    }
}

// The position is read out before the switch of intention, which may replace it, and is written
// back afterwards; the forced update then makes the intention act on it.
void CharControllerBase::RestoreHeldPosition() {
    auto& hold = *_intentionsManager.TryGetIntention<HoldPositionIntention>(IntentionType::HoldPosition);
    const Vec3 heldPosition = hold.Value();
    SetCurrentIntention(IntentionType::HoldPosition);
    hold.SetValue(heldPosition);
    hold.ForceUpdateStateChange();
}

CharAnimations CharControllerBase::CurrentIdleAnim() const {
    return IsHintEnabled() ? CharAnimations::IdleMerge : CharAnimations::Idle;
}

// Other tweens on the node are killed first, so that no slide pulls against this move. The tint
// runs beside it for the same time, but the tween returned is the move.
Tween CharControllerBase::PlayMergeSequence(Vec3 targetPos) {
    tween::Kill(GetNode());
    PlayMergeSequence();
    return tween::Move(GetNode(), targetPos, MERGE_SEQUENCE_DURATION);
}

Tween CharControllerBase::PlayMergeSequence() {
    return PlayTintAnimation(0, MERGE_TINT_ANIMATION_AMOUNT, MERGE_SEQUENCE_DURATION);
}

// The tint and the pause last until OnFoodHoverEnd, which also drops the intention to hold the
// position.
void CharControllerBase::OnFoodHoverBegin() {
    PlayTintAnimation(0, TINT_ANIMATION_AMOUNT, TINT_ANIMATION_TIME);
    StopAndPauseMove(true);
}

void CharControllerBase::OnFoodHoverEnd() {
    PlayTintAnimation(TINT_ANIMATION_AMOUNT, 0, TINT_ANIMATION_TIME);
    ResumeMove(true);
}

void CharControllerBase::EatFood(FoodTypes foodType, bool isPlacedOnSeat) {
    // Leaving a meal takes the food away, so one that is under way has to end before the next is served.
    if (IsEating()) {
        ChangeState(State::Idle);
    }
    EatFoodWithoutStateChange(foodType, isPlacedOnSeat);
    ChangeState(State::Eat);
}

// On a seat no tint is faded out. The food is worn in place of earlier extras, since it is not
// added on the base.
void CharControllerBase::EatFoodWithoutStateChange(FoodTypes foodType, bool isPlacedOnSeat) {
    if (!isPlacedOnSeat) {
        PlayTintAnimation(TINT_ANIMATION_AMOUNT, 0, TINT_ANIMATION_TIME);
    }
    SetCurrentIntention(IntentionType::None);
    SetCustomFoodSkin(foodType, false);
}

// The running tint is killed first, so that two tweens never write the amount in turn. The new one
// starts at `from`, wherever the old one had got to.
Tween CharControllerBase::PlayTintAnimation(float from, float to, Seconds duration) {
    _tintTweener.Kill();
    _tintTweener = tween::Value(this, from, to, duration, [this](float amount) { Animator().SetTintAmount(amount); });
    return _tintTweener;
}

void CharControllerBase::SetInitialSkin(bool fxEnabled) {
    Animator().SetInitialSkin(_pombleType);
    // Glowstick sparks belong to a held item, and the character's own skin shows none.
    HideGlowsticksEffect();
    if (fxEnabled) {
        PlayStarBurst();
    }
}

void CharControllerBase::SetCustomFoodSkin(FoodTypes foodType, bool isAddedOnBase) {
    Animator().SetFoodSkin(foodType, isAddedOnBase);
}

void CharControllerBase::SetCustomItemSkin(ItemTypes itemType, bool isAddedOnBase) {
    Animator().SetItemSkin(itemType, isAddedOnBase);
    InitializeGlowsticksEffect(itemType);
}

void CharControllerBase::SetCustomPartyClothSkin(CharPartyCloth cloth, bool fxEnabled, bool isAddedOnBase) {
    Animator().SetPartyClothSkin(cloth, isAddedOnBase);
    if (fxEnabled) {
        PlayStarBurst();
    }
}

void CharControllerBase::PlayStarBurst() {
    _fxManager->PlayEffect(EffectType::StarExplosion01, GetCenterPosition());
}

// Takes the first effect that is not yet activated, so a second glowstick lights the next one.
// When all are in use, nothing happens.
void CharControllerBase::InitializeGlowsticksEffect(ItemTypes itemType) {
    const auto dark = std::ranges::find(_glowsticksFx, false, &GlowstickEffect::IsActivated);
    if (dark != _glowsticksFx.end()) {
        (*dark)->TryActivate(itemType);
    }
}

void CharControllerBase::PlayGlowsticksEffect(Directions direction) {
    for (GlowstickEffect* effect : _glowsticksFx) {
        if (effect->IsActivated() && effect->Direction() == direction) {
            effect->PlayEffect();
        }
    }
}

void CharControllerBase::HideGlowsticksEffect() {
    for (GlowstickEffect* effect : _glowsticksFx) {
        if (effect->IsActivated()) {
            effect->StopEffect();
        }
    }
}

void CharControllerBase::PlayBubbleBlowEffect(Directions direction, bool isAtOtherPomble) {
    const float side = direction == Directions::Right ? 1 : -1;
    Node& effect = _bubbleBlowFx.GetNode();
    effect.SetLocalScale({side, 1, 1});
    // The wand's ring is on the side it blows toward.
    const Vec3 ring = effect.LocalPosition();
    // The absolute value makes repeated calls harmless: a ring at 0.3 goes to -0.3 for the left
    // and stays there on the next call, where a plain change of sign would flip it back.
    effect.SetLocalPosition({side * std::abs(ring.x), ring.y, ring.z});
    _bubbleBlowFx.Main().velocityOverLife.x = isAtOtherPomble ? BUBBLE_SPEED_AT_OTHER : BUBBLE_SPEED_ALONE;
    _bubbleBlowFx.GetNode().SetActive(true);
    _bubbleBlowFx.Play();
}

void CharControllerBase::StopBubbleBlowEffect() {
    _bubbleBlowFx.StopEmitting();
}

// Only switches the ripple on. Its alpha follows from the stored bounds at the next CharUpdate.
void CharControllerBase::OnBeachPoolEnter(const Bounds& waterBounds) {
    _currentWaterBounds = waterBounds;
    _fxManager->PlayEffect(EffectType::PoolSplash, Position() + SPLASH_OFFSET);
    PlayWaterEffect();
    TryPlaySound(CharacterSounds::WaterJumpIn);
}

void CharControllerBase::OnBeachPoolExit() {
    _currentWaterBounds = {};
    StopWaterEffect();
    TryPlaySound(CharacterSounds::WaterJumpOut);
}

void CharControllerBase::PlayWaterEffect() {
    _ripple.GetNode().SetActive(true);
}

void CharControllerBase::StopWaterEffect() {
    _ripple.GetNode().SetActive(false);
    _ripple.SetAlpha(0);
}

// Full at the centre of the water and fading evenly outward: with a half-width of 2 the reach is
// 1.8, so 0.9 away gives 0.5, and from 1.8 on the ripple is gone.
void CharControllerBase::UpdateWaterEffectTransparency(const Bounds& waterBounds) {
    const float reach = RIPPLE_REACH * waterBounds.Extents().x;
    // Out of the water the bounds are all zero, and there is no ripple.
    _ripple.SetAlpha(reach > 0 ? Clamp01(1 - glm::distance(Position(), waterBounds.Center()) / reach) : 0);
}

// An empty sound is allowed and plays nothing, so callers need not check first.
void CharControllerBase::TryPlaySound(std::optional<CharacterSounds> sound) const {
    if (sound) {
        PackSound voice(*sound);
        voice.pack = &SoundPack();
        PlaySound(voice, Position(), VOICE_VOLUME);
    }
}

} // namespace lumbrook::hub
