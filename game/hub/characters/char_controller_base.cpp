#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/characters/visibility_event_handler.hpp"

#include "engine/core/random.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/effects/effects_manager.hpp"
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

constexpr Seconds TINT_ANIMATION_TIME = 0.25F;
constexpr float TINT_ANIMATION_AMOUNT = 0.55F;
constexpr Seconds MERGE_SEQUENCE_DURATION = 0.2F;
constexpr float MERGE_TINT_ANIMATION_AMOUNT = 1;
constexpr float DEFAULT_MOVE_SPEED = 1.1F;
constexpr float MAX_DISTANCE_DIRECTIONAL_WALK = 10;
constexpr float MIN_DISTANCE = 0.4F;
constexpr float VOICE_VOLUME = 0.3F;
constexpr Vec3 SMOKE_OFFSET{0, 0, 0.3F};
constexpr Vec3 SPLASH_OFFSET{0, 0.4F, 0.05F};
constexpr CellType WALK_TARGET_CELL_TYPES = CellType::Walkable | CellType::Restricted;

bool IsJump(CharState state) {
    return state == CharState::Jump || state == CharState::JumpOutOfObject;
}

bool IsLifted(CharState state) {
    return state == CharState::Drag || state == CharState::ReturnFromDrag;
}

} // namespace

CharControllerBase::CharControllerBase(const Definition& definition)
    : InteractableCharBase(definition.collider, {&definition.figure}), _parts(definition),
      _moveSpeed(DEFAULT_MOVE_SPEED) {}

void CharControllerBase::Init(lumbrook::PombleType pombleType, const Services& services) {
    _pombleType = pombleType;
    if (!_services) {
        _services.emplace(services);
        HintController().Init(Animator().GetAnimationDuration(CharAnimations::Jump) / 2);
        TalkBubble().Init(services.talkBubbleData);
        RegisterStates();
        _intentionsManager.Init(services.pomblesManager, services.occupiableObjectsMediator, services.gridSystem);
    }
    RefreshChar();
}

void CharControllerBase::RegisterStates() {
    _states[State::Idle] = std::make_unique<IdleState>(*this, Grid());
    _states[State::Drag] = std::make_unique<DragState>(*this, Grid());
    _states[State::ReturnFromDrag] = std::make_unique<ReturnFromDragState>(*this, Grid());
    _states[State::Walk] = CreateWalkState(Grid());
    _states[State::InOccupiedObject] = std::make_unique<InToyState>(*this, Grid());
    _states[State::JumpOutOfObject] = std::make_unique<JumpOutOfToyState>(*this, Grid());
    _states[State::Jump] = std::make_unique<JumpState>(*this, Grid());
    _states[State::Talk] = std::make_unique<TalkState>(*this, Grid());
    _states[State::Eat] = std::make_unique<EatState>(*this, Grid());
}

void CharControllerBase::RefreshChar() {
    _isVisible = true;
    _isMovementPaused = false;
    EnableInteractableCollider();
    ClearRestrictedActions();
    Animator().ClearMaterialsAndTextures();
    Animator().ResetAll();
    HintController().SetHintScaleAnimDuration(Animator().GetAnimationDuration(CharAnimations::Jump) / 2);
    SetInitialSkin(false);
    SetWalkType(WalkType::Normal);
    ChangeState(State::Idle);
}

void CharControllerBase::Retire() {
    _life.Renew();
    SetCurrentIntention(IntentionType::None);
    _stateMachine.Stop();
    _state = State::Idle;
    TryRemoveFromAreaGrid();
    _isToBeStashed = false;

    tween::Kill(GetNode());
    _tintTweener.Kill();
    GetNode().SetLocalScale(1);
    LowerBody();
    HintController().ClearMergeStateEffects();
    TalkBubble().HideBubbleImmediate();
    Effects().StopWaterEffect();
}

void CharControllerBase::CharUpdate() {
    _intentionsManager.UpdateManually();
    _stateMachine.UpdateManually();
    Effects().UpdateWaterEffectTransparency();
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

void CharControllerBase::SetSortingOrder(int order) {
    InteractableCharBase::SetSortingOrder(order);
    _parts.signs.SetSortingOrder(order + 1);
}

void CharControllerBase::PutOnGround() const {
    SetPosition(Position() * Vec3(1, 0, 1));
}

void CharControllerBase::ChangeState(State newState) {
    if (IsJump(_state) && !IsJump(newState)) {
        PutOnGround();
    }
    if (!IsLifted(newState)) {
        LowerBody();
    }
    _oldState = std::exchange(_state, newState);
    _stateMachine.ChangeState(*_states.at(newState));
}

bool CharControllerBase::HasReachedMaxEnergy() const {
    return _services->occupiableObjectsMediator.HasReachMaxBatteryEnergy();
}

void CharControllerBase::OnTouchStart() {
    TryRemoveFromAreaGrid();
    ChangeState(State::Drag);
}

void CharControllerBase::OnTouchEnd() {
    ChangeState(State::ReturnFromDrag);
}

void CharControllerBase::LowerBody() {
    Animator().SpineRenderer().GetNode().SetLocalPosition(Vec3(0));
    Shadow().SetEnabled(false);
}

CharControllerBase::WalkRequest CharControllerBase::TryWalkTo(Vec3 targetPosition, const WalkRules& rules) {
    if (!IsIdle()) {
        return {};
    }
    PrepareWalk(rules);
    return {true, StartWalk(targetPosition, Grid().GetCellPosition(targetPosition))};
}

std::optional<Vec3> CharControllerBase::TryWalkTo(Vec2i targetCell, const WalkRules& rules) {
    if (!IsIdle()) {
        return {};
    }
    PrepareWalk(rules);
    return StartWalk(Grid().GetWorldPosition(targetCell), targetCell);
}

std::optional<Vec3> CharControllerBase::TryWalkToDirection(Vec2 direction, float distance, const WalkRules& rules) {
    if (!IsIdle()) {
        return {};
    }
    PrepareWalk(rules);
    const Vec3 point =
        Position() + Vec3(direction.x, 0, direction.y) * std::min(distance, MAX_DISTANCE_DIRECTIONAL_WALK);
    const Vec2i cell = Grid().GetNearestEmptyCellPosition(Grid().GetCellPosition(point));
    return StartWalk(Grid().GetWorldPosition(cell), cell);
}

std::optional<Vec3> CharControllerBase::TryWalkToNearestWalkableCell(bool resetIntention) {
    if (!IsCurrentCellNonWalkable()) {
        return {};
    }
    if (resetIntention) {
        SetCurrentIntention(IntentionType::None);
    }
    return TryWalkTo(Grid().GetNearestEmptyCellPosition(CurrentCell()),
                     {.restrictedTargetCellTypes = COVERED_CELL_TYPES, .restrictedWalkCellTypes = NO_CELL_TYPES});
}

bool CharControllerBase::TryForceWalk() {
    if (!IsIdle()) {
        return false;
    }
    PrepareWalk(STROLL);
    _targetPos.reset();
    ChangeState(State::Walk);
    return true;
}

void CharControllerBase::PrepareWalk(const WalkRules& rules) {
    TryRemoveFromAreaGrid();
    UpdateWalkType(rules.isRunning);
    _walkRules = rules;
}

Vec3 CharControllerBase::StartWalk(Vec3 position, Vec2i cell) {
    // Meetings rely on reaching exactly the place asked for. But one who stands there, or is on the way there, keeps
    // it, and the walk ends on the nearest free cell instead; only when there is none does it go there all the same.
    if (const Cell* wanted = Grid().TryGetCell(cell);
        wanted && (wanted->isOccupied || Area().FindOtherOnCell(cell, *this))) {
        const Vec2i nearest = Grid().GetNearestEmptyCellPosition(cell, {.cellTypes = WALK_TARGET_CELL_TYPES});
        if (const Cell* free = Grid().TryGetCell(nearest);
            free && free->IsFree(WALK_TARGET_CELL_TYPES) && !Area().FindOtherOnCell(nearest, *this)) {
            cell = nearest;
            position = Grid().GetWorldPosition(cell);
        }
    }
    _targetPos = position;
    _targetGridPos = cell;
    ChangeState(State::Walk);
    return position;
}

Vec2i CharControllerBase::CurrentCell() const {
    return Grid().GetCellPosition(Position());
}

bool CharControllerBase::IsCurrentCellNonWalkable() const {
    const Cell* cell = Grid().TryGetCell(CurrentCell());
    return cell && cell->cellType == CellType::NonWalkable;
}

bool CharControllerBase::IsAtTargetPosition() const {
    return _targetPos && !IsWalking() && glm::distance(Position(), *_targetPos) <= MIN_DISTANCE;
}

void CharControllerBase::SetWalkType(WalkType walkType) {
    _currentWalkType = walkType;
    _moveSpeed = walkType == WalkType::Run ? Random::Range(RunSpeedRange().x, RunSpeedRange().y) : DEFAULT_MOVE_SPEED;
}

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

void CharControllerBase::TryRemoveFromAreaGrid() {
    if (const std::optional<Vec2i> cell = std::exchange(_targetGridPos, {})) {
        Area().ClearGridPos(*cell);
    }
}

void CharControllerBase::SetPos(Vec3 targetPos, Seconds moveDuration, std::function<void()> onComplete) {
    _isMovementPaused = true;
    SetTargetGridPos(Grid().GetCellPosition(targetPos));
    LowerBody();
    tween::MoveX(GetNode(), targetPos.x, moveDuration).SetEase(Ease::InQuint);
    tween::MoveZ(GetNode(), targetPos.z, moveDuration).SetEase(Ease::Linear);
    tween::MoveY(GetNode(), 0, moveDuration)
        .SetEase(Ease::InBack)
        .OnComplete([this, targetPos, onComplete = std::move(onComplete)] {
            if (_state != State::Drag) {
                PlayLanding(targetPos);
            }
            ResumeMove(false);
            if (onComplete) {
                onComplete();
            }
        });
}

void CharControllerBase::SetPosToNearestWalkableCell(Vec3 targetPos, std::optional<Vec2> directionConstraint) {
    TryRemoveFromAreaGrid();
    _isMovementPaused = true;
    const Vec2i landing = Grid().GetNearestEmptyCellPosition(Grid().GetCellPosition(targetPos),
                                                             {.directionConstraint = directionConstraint});
    SetPosition(Grid().GetWorldPosition(landing));
    SetTargetGridPos(landing);
    LowerBody();
    PlayLanding(Position());
}

void CharControllerBase::PlayLanding(Vec3 position) {
    _services->fxManager.PlayEffect(EffectType::ImpactSmoke, position + SMOKE_OFFSET);
    Animator().SetEmptyAnimation(CharAnimationTracks::Full, 0);
    Animator().PlayAnimation(CharAnimations::OnDrop).SetMixDuration(0);
    Animator().QueueLoop(CharAnimations::Idle);
}

void CharControllerBase::OccupyObject(OccupiableObject& occupiableObject) {
    ChangeState(State::InOccupiedObject);
    _intentionsManager.TryUseItem(&occupiableObject, true);
}

void CharControllerBase::UnoccupyObject(bool immediately) {
    if (immediately) {
        ChangeState(State::Idle);
    } else if (IsPlacedInOccupiableObject()) {
        ChangeState(State::JumpOutOfObject);
    }
}

void CharControllerBase::ForceRemoveFromOccupiableObject() {
    if (IsPlacedInOccupiableObject()) {
        _services->occupiableObjectsMediator.EndOccupiableObjectInteraction(*this, false);
    }
}

OccupiableObject* CharControllerBase::GetOccupiedObjectByChar() const {
    return _services->occupiableObjectsMediator.GetOccupiedObjectByChar(*this);
}

void CharControllerBase::DisableInteractableCollider(Seconds time) {
    _collidersDisabledTime = time;
    ToggleInteractableCollider(false);
}

void CharControllerBase::EnableInteractableCollider() {
    _collidersDisabledTime = 0;
    ToggleInteractableCollider(true);
}

void CharControllerBase::StopTweensAndDisableCollider() {
    TryRemoveFromAreaGrid();
    tween::Kill(Animator().SpineRenderer().GetNode());
    DisableInteractableCollider();
}

bool CharControllerBase::CanMergePombles(const CharControllerBase& otherChar) const {
    return &otherChar != this && _pombleType == otherChar._pombleType && CharType() == otherChar.CharType() &&
           !otherChar.IsCelebrating() && !_tintTweener;
}

bool CharControllerBase::IsHintEnabled() const {
    return HintController().GetNode().IsActiveSelf();
}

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

Tween CharControllerBase::PlayMergeSequence(Vec3 targetPos) {
    tween::Kill(GetNode());
    PlayMergeSequence();
    return tween::Move(GetNode(), targetPos, MERGE_SEQUENCE_DURATION);
}

Tween CharControllerBase::PlayMergeSequence() {
    return PlayTintAnimation(0, MERGE_TINT_ANIMATION_AMOUNT, MERGE_SEQUENCE_DURATION);
}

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

void CharControllerBase::EatFoodWithoutStateChange(FoodTypes foodType, bool isPlacedOnSeat) {
    if (!isPlacedOnSeat) {
        PlayTintAnimation(TINT_ANIMATION_AMOUNT, 0, TINT_ANIMATION_TIME);
    }
    SetCurrentIntention(IntentionType::None);
    SetCustomFoodSkin(foodType, false);
}

Tween CharControllerBase::PlayTintAnimation(float from, float to, Seconds duration) {
    _tintTweener.Kill();
    _tintTweener = tween::Value(this, from, to, duration, [this](float amount) { Animator().SetTintAmount(amount); });
    return _tintTweener;
}

void CharControllerBase::SetInitialSkin(bool fxEnabled) {
    Animator().SetInitialSkin(_pombleType);
    Effects().HideGlowsticksEffect();
    if (fxEnabled) {
        PlayStarBurst();
    }
}

void CharControllerBase::SetCustomFoodSkin(FoodTypes foodType, bool isAddedOnBase) {
    Animator().SetFoodSkin(foodType, isAddedOnBase);
}

void CharControllerBase::SetCustomItemSkin(ItemTypes itemType, bool isAddedOnBase) {
    Animator().SetItemSkin(itemType, isAddedOnBase);
    Effects().InitializeGlowsticksEffect(itemType);
}

void CharControllerBase::SetCustomPartyClothSkin(CharPartyCloth cloth, bool fxEnabled, bool isAddedOnBase) {
    Animator().SetPartyClothSkin(cloth, isAddedOnBase);
    if (fxEnabled) {
        PlayStarBurst();
    }
}

void CharControllerBase::PlayStarBurst() {
    _services->fxManager.PlayEffect(EffectType::StarExplosion01, GetCenterPosition());
}

void CharControllerBase::OnBeachPoolEnter(const Bounds& waterBounds) {
    _services->fxManager.PlayEffect(EffectType::PoolSplash, Position() + SPLASH_OFFSET);
    Effects().PlayWaterEffect(waterBounds);
    TryPlaySound(CharacterSounds::WaterJumpIn);
}

void CharControllerBase::OnBeachPoolExit() {
    Effects().StopWaterEffect();
    TryPlaySound(CharacterSounds::WaterJumpOut);
}

void CharControllerBase::TryPlaySound(std::optional<CharacterSounds> sound) const {
    if (sound) {
        PackSound voice(*sound);
        voice.pack = &SoundPack();
        PlaySound(voice, Position(), VOICE_VOLUME);
    }
}

} // namespace lumbrook::hub
