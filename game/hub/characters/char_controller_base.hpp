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
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace lumbrook {
class GlowstickEffect;
class IEffectsManager;
} // namespace lumbrook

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

    static constexpr engine::Seconds TINT_ANIMATION_TIME = 0.25F;
    static constexpr float TINT_ANIMATION_AMOUNT = 0.55F;
    static constexpr engine::Seconds MERGE_SEQUENCE_DURATION = 0.2F;
    static constexpr float MERGE_TINT_ANIMATION_AMOUNT = 1;
    static constexpr float DEFAULT_MOVE_SPEED = 1.1F;
    static constexpr float MAX_DISTANCE_DIRECTIONAL_WALK = 10;
    static constexpr float MIN_DISTANCE = 0.4F;

    engine::Event<CharControllerBase&> BecameVisible;
    engine::Event<CharControllerBase&> BecameInvisible;
    /// With whether this is the dragged one of the two.
    engine::Event<bool> MergeOverlapStarted;
    engine::Event<bool> MergeOverlapEnded;
    engine::Event<> TimeInToyReset;

    explicit CharControllerBase(const Definition& definition);

    /// Each time it is taken from its pool. The first time builds its states and remembers the services; a later one
    /// only makes it over into the given kind.
    virtual void Init(lumbrook::PombleType pombleType, IGridSystem& gridSystem,
                      OccupiableObjectsMediator& occupiableObjectsMediator, IPomblesManager& pomblesManager,
                      IEffectsManager& fxManager, const CharacterSoundsPackData& soundPack,
                      const bubbles::HubData& talkBubbleData);
    /// Makes a reused character over into its new kind.
    void RefreshChar();
    /// Before it goes back to its pool: it leaves its state and the grid, and loses what is left of its looks.
    void Retire();
    /// Reads as none once this character is retired, even if the object serves for another: a lesson that kept a plain
    /// reference would go on steering whichever kind the pool made of it next.
    engine::Ref<CharControllerBase> Handle() { return {this, _life}; }
    void CharUpdate();
    void OnActivate() override;
    void OnDeactivate() override;
    void SetSortingOrder(int order) override;

    lumbrook::PombleType PombleType() const { return _pombleType; }
    void SetPombleType(lumbrook::PombleType pombleType) { _pombleType = pombleType; }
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
    /// The ripple and the wading depth, which are drawn on the figure.
    CharEffects& Effects() const { return _parts.effects; }
    hub::IntentionsManager& IntentionsManager() { return _intentionsManager; }
    IStateMachine& StateMachine() { return _stateMachine; }
    IArea& Area() const { return *_area; }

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

    // Walking. A request is refused unless the character is idle, and otherwise gives the point that it heads for.
    // The walk may not end on a cell of `restrictedTargetCellTypes`, nor cross one of `restrictedWalkCellTypes`.

    /// A refused one still gives a point, the origin, which the caller may take for its goal.
    bool TryWalkTo(engine::Vec3 targetPosition, std::optional<engine::Vec3>& targetCellPosition,
                   CellType restrictedTargetCellTypes = CellType::NonWalkable,
                   CellType restrictedWalkCellTypes = CellType::NonWalkable, bool isRunning = false);
    bool TryWalkTo(engine::Vec2i targetCellPosition, std::optional<engine::Vec3>& targetPosition,
                   CellType restrictedTargetCellTypes = CellType::NonWalkable,
                   CellType restrictedWalkCellTypes = CellType::NonWalkable, bool isRunning = false);
    /// `direction` is (x, z).
    bool TryWalkToDirection(engine::Vec2 direction, float distance, std::optional<engine::Vec3>& targetCellPos,
                            CellType restrictedTargetCellTypes = CellType::NonWalkable,
                            CellType restrictedWalkCellTypes = CellType::NonWalkable, bool isRunning = false);
    /// Only from a non-walkable cell.
    bool TryWalkToNearestWalkableCell(std::optional<engine::Vec3>& targetPos, bool resetIntention);
    /// A walk to a random place.
    bool TryForceWalk();
    /// Gives the cell under the character.
    bool IsCurrentCellNonWalkable(engine::Vec2i& cellPos) const;
    bool IsAtTargetPosition() const;
    /// What the walk that is under way, or the next one, keeps to.
    WalkRules CurrentWalkRules() const {
        return {.restrictedTargetCellTypes = _restrictedTargetCellTypes,
                .restrictedWalkCellTypes = _restrictedWalkCellTypes,
                .isRunning = _currentWalkType == WalkType::Run,
                .maySqueezePast = _maySqueezePast};
    }
    CellType RestrictedTargetCellTypes() const { return _restrictedTargetCellTypes; }
    CellType RestrictedWalkCellTypes() const { return _restrictedWalkCellTypes; }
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
    /// Lights the first glowstick that is still dark, if the item is one.
    void InitializeGlowsticksEffect(ItemTypes itemType);
    void PlayGlowsticksEffect(Directions direction);
    void HideGlowsticksEffect();
    void PlayBubbleBlowEffect(Directions direction, bool isAtOtherPomble);
    /// The bubbles in the air float on.
    void StopBubbleBlowEffect();
    void OnBeachPoolEnter(const engine::Bounds& waterBounds) override;
    void OnBeachPoolExit() override;
    void PlayWaterEffect();
    void StopWaterEffect();
    /// The ripple is strongest in the middle of the water, and gone outside it.
    void UpdateWaterEffectTransparency(const engine::Bounds& waterBounds);
    /// Softly, from where it stands.
    void TryPlaySound(std::optional<CharacterSounds> sound) const;

protected:
    bool IsInitialized() const { return _isInitialized; }
    /// The kinds differ in how they walk; each registers its own walk before the first initialisation.
    void RegisterState(State state, std::unique_ptr<IState> stateObject) { _states[state] = std::move(stateObject); }

private:
    // Stepping aside from a cell that another stands on may squeeze past the crowd, which no request of others may.
    friend class IdleState;

    void RegisterStates(IGridSystem& gridSystem, const CharacterSoundsPackData& soundPack);
    bool TryWalkTo(engine::Vec2i targetCell, std::optional<engine::Vec3>& targetPosition, const WalkRules& rules);
    void OnVisible();
    void OnInvisible();
    IGridSystem& Grid() const { return *_gridSystem; }
    engine::Vec2i CurrentCell() const;
    void PrepareWalk(const WalkRules& rules);
    engine::Vec3 HeadFor(engine::Vec3 position, engine::Vec2i cell);
    void LowerBody();
    void PlayLanding(engine::Vec3 position);
    void PlayStarBurst();
    void RestoreHeldPosition();

    Definition _parts;
    engine::SpriteRenderer& _ripple;
    const std::vector<GlowstickEffect*>& _glowsticksFx;
    engine::ParticleSystem& _bubbleBlowFx;
    hub::IntentionsManager _intentionsManager;
    hub::StateMachine _stateMachine;
    std::map<State, std::unique_ptr<IState>> _states;
    bool _isInitialized = false;
    const CharacterSoundsPackData* _soundPack = &CharacterSoundsPackData::Get();
    engine::Ref<OccupiableObjectsMediator> _occupiableObjectMediator;
    IGridSystem* _gridSystem = nullptr;
    IEffectsManager* _fxManager = nullptr;
    lumbrook::PombleType _pombleType{};
    State _state = State::Idle;
    State _oldState = State::Idle;
    IArea* _area = nullptr;

    std::optional<engine::Vec2i> _targetGridPos;
    /// None makes the next walk a random one.
    std::optional<engine::Vec3> _targetPos;
    std::optional<engine::Vec3> _targetJumpPos;
    CellType _restrictedWalkCellTypes = CellType::NonWalkable;
    CellType _restrictedTargetCellTypes = CellType::NonWalkable;
    /// Past those who stand right beside it, if there is no way round them.
    bool _maySqueezePast = false;
    WalkType _currentWalkType = WalkType::Normal;
    float _moveSpeed;
    bool _isMovementPaused = false;

    ActionRestriction _restrictedActions{};
    engine::Seconds _collidersDisabledTime = 0;
    engine::Tween _tintTweener;
    bool _isVisible = false;
    bool _isToBeStashed = false;
    /// All zero outside water.
    engine::Bounds _currentWaterBounds;
    engine::Lifetime _life;
};

using CharState = CharControllerBase::State;
using ActionRestriction = CharControllerBase::ActionRestriction;

} // namespace lumbrook::hub
