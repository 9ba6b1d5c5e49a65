#pragma once

#include "engine/tween/tween.hpp"
#include "game/foundation/sound/sound_keys.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/hub/characters/animation/char_spine_animator.hpp"
#include "game/hub/characters/i_area.hpp"
#include "game/hub/characters/intentions/intentions_manager.hpp"
#include "game/hub/characters/states/state_machine.hpp"
#include "game/hub/world/objects/interactable_char_base.hpp"

namespace engine {
class SpriteRenderer;
}

namespace lumbrook {
class IEffectsManager;
}

namespace lumbrook::hub {

class CharEffects;
class MergeHintController;
class TalkBubble;
class VisibilityEventHandler;

namespace bubbles {
struct HubData;
}

/// One character of a hub area, and the only way in which the game acts on one. Its state says what the body does, and
/// its intention what it is up to; switching either runs at once and may switch again. It keeps one grid cell reserved:
/// the one it stands on or walks to.
class CharControllerBase : public InteractableCharBase, public ISpineSkeletonAnimatorHolder<CharAnimations> {
public:
    ENGINE_NESTED_ENUM(State, Idle, Drag, ReturnFromDrag, Walk, InOccupiedObject, JumpOutOfObject, Jump, Talk, Eat);
    enum class WalkType { Normal, Broom, Run, Duster };
    /// A set flag forbids that action. Combine them with `|`.
    enum class ActionRestriction {
        CanBeMerged = 1,
        CanOccupyToy = 2,
        CanInteractWithOtherChars = 4,
        CanOccupyWorldObject = 8
    };
    friend constexpr ActionRestriction operator|(ActionRestriction a, ActionRestriction b) {
        return static_cast<ActionRestriction>(static_cast<int>(a) | static_cast<int>(b));
    }

    struct Definition {
        engine::SphereCollider& collider;
        engine::SortingGroup& figure;
        /// The heart and the talk bubble, which are drawn over the neighbours.
        engine::SortingGroup& signs;
        CharSpineAnimator& animator;
        /// Shown on the ground while the body is lifted.
        engine::SpriteRenderer& shadow;
        hub::TalkBubble& talkBubble;
        MergeHintController& hintController;
        CharEffects& effects;
        /// On the body's renderer.
        VisibilityEventHandler& visibilityEventHandler;
    };

    struct Services {
        IGridSystem& gridSystem;
        OccupiableObjectsMediator& occupiableObjectsMediator;
        IPomblesManager& pomblesManager;
        IArea& area;
        IEffectsManager& fxManager;
        const bubbles::HubData& talkBubbleData;
    };

    engine::Event<CharControllerBase&> BecameVisible;
    engine::Event<CharControllerBase&> BecameInvisible;
    /// With whether this is the dragged one of the two.
    engine::Event<bool> MergeOverlapStarted;
    engine::Event<bool> MergeOverlapEnded;
    engine::Event<> TimeInToyReset;

    explicit CharControllerBase(const Definition& definition);

    /// Each time it is taken from its pool.
    void Init(lumbrook::PombleType pombleType, const Services& services);
    /// Before it goes back there: it leaves its intention, its state and the grid.
    void Retire();
    /// Reads as none once this character is retired, even if the object serves for another.
    engine::Ref<CharControllerBase> Handle() { return {this, _life}; }
    void CharUpdate();
    void OnActivate() override;
    void OnDeactivate() override;
    void SetSortingOrder(int order) override;

    lumbrook::PombleType PombleType() const { return _pombleType; }
    virtual lumbrook::CharType CharType() const = 0;
    bool IsAdult() const { return CharType() == lumbrook::CharType::Adult; }
    /// How far the body is lifted while dragged, and how much nearer than its feet the finger is taken to be.
    virtual float DragOffsetY() const = 0;
    virtual float InputOffsetY() const = 0;
    virtual engine::Vec2 RunSpeedRange() const = 0;
    virtual CharAnimations GetCurrentWalkAnim(Directions direction) const;

    engine::Vec3 Position() const { return GetNode().Position(); }
    void SetPosition(engine::Vec3 position) const { GetNode().SetPosition(position); }
    /// Keeps x and z.
    void PutOnGround() const;
    CharSpineAnimator& Animator() const override { return _parts.animator; }
    engine::SpriteRenderer& Shadow() const { return _parts.shadow; }
    hub::TalkBubble& TalkBubble() const { return _parts.talkBubble; }
    MergeHintController& HintController() const { return _parts.hintController; }
    CharEffects& Effects() const { return _parts.effects; }
    hub::IntentionsManager& IntentionsManager() { return _intentionsManager; }
    IStateMachine& StateMachine() { return _stateMachine; }
    IArea& Area() const { return _services->area; }

    // State and intention.
    State CurrentState() const { return _state; }
    State OldState() const { return _oldState; }
    /// A jump or a fall that is cut short ends on the ground.
    void ChangeState(State newState);
    IntentionType CurrentIntention() const { return _intentionsManager.CurrentIntention(); }
    void SetCurrentIntention(IntentionType intention) { _intentionsManager.SetCurrentIntention(intention); }
    bool HasIntention() const { return CurrentIntention() != IntentionType::None; }
    bool IsActive() const { return _state != State::Idle; }
    bool IsIdle() const { return _state == State::Idle; }
    bool IsWalking() const { return _state == State::Walk; }
    bool IsTalking() const { return _state == State::Talk; }
    bool IsEating() const { return _state == State::Eat; }
    bool IsPlacedInOccupiableObject() const { return _state == State::InOccupiedObject; }
    bool IsCharacterIsFree() const { return !HasIntention() && (IsIdle() || IsWalking()); }
    bool IsCelebrating() const { return CurrentIntention() == IntentionType::Celebration; }
    bool IsVisible() const { return _isVisible; }
    /// The pack that its voice comes from.
    const CharacterSoundsPackData& SoundPack() const { return *_soundPack; }
    bool IsToBeStashed() const { return _isToBeStashed; }
    void MarkForStashing(bool isToBeStashed) { _isToBeStashed = isToBeStashed; }
    bool HasReachedMaxEnergy() const;
    void OnTouchStart() override;
    void OnTouchEnd() override;

    void SetRestrictedActions(ActionRestriction flags) { _restrictedActions = flags; }
    void ClearRestrictedActions() { _restrictedActions = {}; }
    /// True if all of the flags are set.
    bool IsActionRestricted(ActionRestriction flags) const {
        return (_restrictedActions | flags) == _restrictedActions;
    }

    /// The answer to a walk to a position: whether the walk started, and the point that it heads for. A refused one
    /// still gives a point, the origin, which the caller may take for its goal.
    struct WalkRequest {
        bool isStarted = false;
        engine::Vec3 targetCellPosition{0};
        explicit operator bool() const { return isStarted; }
    };

    // Walking. A request is refused unless the character is idle, and otherwise gives the point that it heads for.
    WalkRequest TryWalkTo(engine::Vec3 targetPosition, const WalkRules& rules = {});
    std::optional<engine::Vec3> TryWalkTo(engine::Vec2i targetCell, const WalkRules& rules = {});
    /// `direction` is (x, z).
    std::optional<engine::Vec3> TryWalkToDirection(engine::Vec2 direction, float distance, const WalkRules& rules = {});
    /// Only from a non-walkable cell.
    std::optional<engine::Vec3> TryWalkToNearestWalkableCell(bool resetIntention);
    /// A walk to a random place.
    bool TryForceWalk();
    bool IsCurrentCellNonWalkable() const;
    bool IsAtTargetPosition() const;
    const WalkRules& CurrentWalkRules() const { return _walkRules; }
    CellType RestrictedTargetCellTypes() const { return _walkRules.restrictedTargetCellTypes; }
    CellType RestrictedWalkCellTypes() const { return _walkRules.restrictedWalkCellTypes; }
    WalkType CurrentWalkType() const { return _currentWalkType; }
    void SetWalkType(WalkType walkType);
    /// A broom or a duster keeps its own pace.
    void UpdateWalkType(bool isRunning);
    float MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float speed) { _moveSpeed = speed; }
    /// A paused character starts no walks of its own.
    bool IsMovementPaused() const { return _isMovementPaused; }
    void StopAndPauseMove(bool changeIntention);
    void ResumeMove(bool clearIntentions);
    std::optional<engine::Vec3> TargetPos() const { return _targetPos; }
    void SetTargetPos(std::optional<engine::Vec3> position) { _targetPos = position; }
    std::optional<engine::Vec3> TargetJumpPos() const { return _targetJumpPos; }
    void SetTargetJumpPos(std::optional<engine::Vec3> position) { _targetJumpPos = position; }

    // Its own cell.
    std::optional<engine::Vec2i> TargetGridPos() const { return _targetGridPos; }
    /// The recorded cell; (0, 0) and false when none is.
    bool TryGetTargetGridPos(engine::Vec2i& gridPos) const {
        gridPos = _targetGridPos.value_or(engine::Vec2i{0});
        return _targetGridPos.has_value();
    }
    /// Frees the old cell and reserves the new one.
    void SetTargetGridPos(engine::Vec2i newPos);
    /// Reserves or frees the cell without forgetting it.
    void MarkOwnCell(bool isOccupied);
    void TryRemoveFromAreaGrid();

    /// Drops it onto the ground at `targetPos`; its movement is paused until it lands.
    void SetPos(engine::Vec3 targetPos, engine::Seconds moveDuration, std::function<void()> onComplete = {});
    /// At once. Its movement stays paused until the caller resumes it.
    void SetPosToNearestWalkableCell(engine::Vec3 targetPos, std::optional<engine::Vec2> directionConstraint = {});

    // Seats. `OccupiableObjectsHelper` calls the first two.
    void OccupyObject(OccupiableObject& occupiableObject);
    void UnoccupyObject(bool immediately);
    void ForceRemoveFromOccupiableObject();
    OccupiableObject* GetOccupiedObjectByChar() const;
    void ResetTimeInToy() { TimeInToyReset.Raise(); }

    /// For `time`, or until it is enabled.
    void DisableInteractableCollider(engine::Seconds time = std::numeric_limits<float>::max());
    void EnableInteractableCollider();
    void StopTweensAndDisableCollider();

    // Merging.
    bool CanMergePombles(const CharControllerBase& otherChar) const;
    void OnMergeOverlapStart(bool isDragged) { MergeOverlapStarted.Raise(isDragged); }
    void OnMergeOverlapEnd(bool isDragged) { MergeOverlapEnded.Raise(isDragged); }
    bool IsHintEnabled() const;
    /// Shows the heart and waits for the dragged partner, or goes back to its life.
    void ToggleMergeHint(bool isOn);
    /// The idle animation that goes with the hint.
    CharAnimations CurrentIdleAnim() const;
    /// Flashes white while it flies to its partner; gives the flight.
    engine::Tween PlayMergeSequence(engine::Vec3 targetPos);
    engine::Tween PlayMergeSequence();

    // Food.
    void OnFoodHoverBegin();
    void OnFoodHoverEnd();
    void EatFood(FoodTypes foodType, bool isPlacedOnSeat);
    void EatFoodWithoutStateChange(FoodTypes foodType, bool isPlacedOnSeat);

    // Looks and sound.
    engine::Tween PlayTintAnimation(float from, float to, engine::Seconds duration);
    void SetInitialSkin(bool fxEnabled);
    void SetCustomFoodSkin(FoodTypes foodType, bool isAddedOnBase);
    void SetCustomItemSkin(ItemTypes itemType, bool isAddedOnBase);
    void SetCustomPartyClothSkin(CharPartyCloth cloth, bool fxEnabled, bool isAddedOnBase);
    void OnBeachPoolEnter(const engine::Bounds& waterBounds) override;
    void OnBeachPoolExit() override;
    /// Softly, from where it stands.
    void TryPlaySound(std::optional<CharacterSounds> sound) const;

protected:
    virtual std::unique_ptr<IState> CreateWalkState(IGridSystem& gridSystem) = 0;

private:
    void RegisterStates();
    void OnVisible();
    void OnInvisible();
    void RefreshChar();
    IGridSystem& Grid() const { return _services->gridSystem; }
    engine::Vec2i CurrentCell() const;
    void PrepareWalk(const WalkRules& rules);
    engine::Vec3 StartWalk(engine::Vec3 position, engine::Vec2i cell);
    void LowerBody();
    void PlayLanding(engine::Vec3 position);
    void PlayStarBurst();
    void RestoreHeldPosition();

    Definition _parts;
    std::optional<Services> _services;
    hub::IntentionsManager _intentionsManager{*this};
    hub::StateMachine _stateMachine;
    std::map<State, std::unique_ptr<IState>> _states;
    lumbrook::PombleType _pombleType{};
    State _state = State::Idle;
    State _oldState = State::Idle;

    std::optional<engine::Vec2i> _targetGridPos;
    /// None makes the next walk a random one.
    std::optional<engine::Vec3> _targetPos;
    std::optional<engine::Vec3> _targetJumpPos;
    WalkRules _walkRules;
    WalkType _currentWalkType = WalkType::Normal;
    float _moveSpeed;
    bool _isMovementPaused = false;

    ActionRestriction _restrictedActions{};
    engine::Seconds _collidersDisabledTime = 0;
    engine::Tween _tintTweener;
    bool _isVisible = false;
    const CharacterSoundsPackData* _soundPack = &CharacterSoundsPackData::Get();
    bool _isToBeStashed = false;
    engine::Lifetime _life;
};

using CharState = CharControllerBase::State;
using ActionRestriction = CharControllerBase::ActionRestriction;

} // namespace lumbrook::hub
