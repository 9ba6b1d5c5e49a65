/*
 * Carries out a claw's commands: moving, following a finger, grabbing, and showing or hiding.
 * Move, MoveToPosition and TryGrab refuse while the claw is busy. A grab turns the detector on;
 * TryDetectItem then holds items under the pivot or has the claw ignore their colliders, and
 * CollectDetectedItems puts the held ones back in the level and raises OnItemsRelease with those
 * won. Init must come before these, as it stores the configuration and builds the filter that
 * decides what may be held.
 */
#include "game/claw/claws/claw_controller_base.hpp"

#include "engine/tween/tweens.hpp"
#include "game/claw/items/item_base.hpp"
#include "game/foundation/animation/claw/claw_animator_base.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"

#include <array>

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr Seconds MAGNET_SOUND_FADE_TIME = 0.45f;
/// By `ClawType`.
constexpr std::array GRAB_SOUNDS{ClawSound::UseBasicClaw, ClawSound::UseBigClaw, ClawSound::UserMagnet,
                                 ClawSound::UseVacuum, ClawSound::UseBalloonShooter};

void SetLocalHeight(Node& node, float height) {
    node.SetLocalPosition({node.LocalPosition().x, height, node.LocalPosition().z});
}

constexpr Seconds MOVE_SOUND_SMOOTH_TIME = 0.07f;
constexpr Seconds MOVE_SOUND_FADE_OUT_TIME = 1;

} // namespace

// Starts switched off, with the detector off too; Activate brings the claw into play.
ClawController::ClawController(const Definition& definition) : _parts(definition) {
    GetNode().SetActive(false);
    _parts.itemsDetector->Toggle(false);
}

void ClawController::OnActivate() {
    _parts.itemsDetector->OnItemDetected.Subscribe(_detection, [this](ItemBase& item) { TryDetectItem(item); });
}

void ClawController::OnDeactivate() {
    _detection.Renew();
}

void ClawController::Init(const GameConfig& config, const Camera& camera, Node& itemsContainer, Vec2 positionBounds,
                          const ClawSoundsPackData& soundsPack) {
    // Addresses are kept, not copies, so all four must outlive the claw.
    _configData = &config;
    _gameCamera = &camera;
    _itemsContainer = &itemsContainer;
    _soundsPack = &soundsPack;
    _positionBounds = positionBounds;
    const ClawData& data = Config().GetClawData(Type());
    _boundsForPhysicsUpdate = Bounds::Around(Position(), Vec3(data.PhysicsUpdateBoundsSize(), 0));
    SetInitialTurnsCount(data.TurnsAmount());
    _physicsModeUpdateDelay = data.PhysicsModeUpdateDelay();
    _obtainableItemsDistance = data.ObtainableItemsDistance();
    _detectedItemsFilter.emplace(Type(), Config().Difficulty(), data.GetMaxItemsCapacity(ItemSize::Small),
                                 data.GetMaxItemsCapacity(ItemSize::Medium), data.GetMaxItemsCapacity(ItemSize::Big));
}

void ClawController::UpdateManually() {
    UpdateMovement();
    ProcessIgnoredColliders();
    if (const float x = X(); x < _positionBounds.x || x > _positionBounds.y) {
        SetX(x);
    }
    // Follows the pivot, so that a tap still meets the claw when it is lowered.
    SetLocalHeight(*_parts.touchCollider, Animator().Pivot().Position().y + _parts.touchColliderHeightOffset);
}

void ClawController::SetInitialTurnsCount(int turns) {
    // The basic claw is paid with the area's whole units of energy.
    _remainingTurns = Type() == ClawType::BasicClaw ? HubData().AccumulatedEnergy() : turns;
}

bool ClawController::IsInsidePhysicsBounds(Vec3 position) const {
    // The claw may have moved since the last call, so the box is centred on it again; its size
    // stays as Init set it. The edges count as inside.
    _boundsForPhysicsUpdate = Bounds::Around(Position(), _boundsForPhysicsUpdate.Size());
    return glm::all(glm::greaterThanEqual(position, _boundsForPhysicsUpdate.min)) &&
           glm::all(glm::lessThanEqual(position, _boundsForPhysicsUpdate.max));
}

void ClawController::Activate(bool isEnabled, std::optional<Vec3> position) {
    if (isEnabled) {
        GetNode().SetPosition(position.value_or(Vec3(0)));
        // Done before the node is switched on, or the claw could show for a moment at its last
        // height.
        SetLocalHeight(Animator().Pivot(), _parts.heightToHide);
        GetNode().SetActive(true);
        Animator().PlayShowUpAnimation([this](bool isShown) { OnTransitionComplete(isShown); });
    } else {
        // Items left hanging from the claw would be switched off with it, and so lost from the level.
        _parts.itemsDetector->Toggle(false);
        for (ItemBase* item : std::exchange(_collectedItems, {})) {
            PutBack(*item);
        }
        Animator().PlayHideAnimation([this](bool isShown) { OnTransitionComplete(isShown); });
    }
    OnTransitionStart();
}

void ClawController::OnTransitionStart() {
    ToggleColliders(false);
    SetTransitioning(true);
}

void ClawController::OnTransitionComplete(bool isShown) {
    if (isShown) {
        Animator().PlayIdleAnimation();
        if (_enableItemsCollectingOnTransitionEnd) {
            ToggleItemsCollection(true);
        }
    } else {
        GetNode().SetActive(false);
    }
    SetTransitioning(false);
}

void ClawController::PlayFlashColorAnimation() {
    Animator().PlayFlashColorAnimation();
}

void ClawController::Move(Directions direction) {
    if (!IsMovingOrPlayingSequence()) {
        SetOff(direction, States::Moving);
    }
}

void ClawController::Stop() {
    if (IsMoving()) {
        Animator().PlayStopAnimation();
        StopClawMoveSound();
        _currentState = States::Stopping;
    }
}

void ClawController::MoveToPosition(Vec3 position) {
    if (!IsMovingOrPlayingSequence()) {
        // With bounds of -2 and 2, a target of 3 becomes 2; a claw at 0 then sets off to the
        // right.
        _targetPosition = {Clamp(position.x, _positionBounds.x, _positionBounds.y), position.y};
        SetOff(_targetPosition.x < X() ? Directions::Left : Directions::Right, States::MovingToPosition);
    }
}

void ClawController::OnBeginDrag(const ui::PointerEvent& event) {
    if (_currentState == States::MovingToPosition) {
        // A finger takes over from a movement to a position: without this the check below would
        // refuse the drag.
        _currentState = States::Stopped;
    }
    if (!IsMovingOrPlayingSequence()) {
        _currentState = States::BeginDragging;
        _inputPosition = event.position;
        // The target of an earlier tap or drag would pull the claw away while the finger rests, and turn the first
        // drag the wrong way.
        _targetPosition.x = WorldXOf(event.position);
    }
}

void ClawController::OnDrag(const ui::PointerEvent& event) {
    // A busy claw does not follow the finger.
    if (IsTransitioning() || _isCollectingItems) {
        return;
    }
    const Directions direction = _targetPosition.x < X() ? Directions::Left : Directions::Right;
    const float distance = std::abs(event.position.x - _inputPosition.x);
    if (_currentState == States::Dragging && direction != _direction) {
        // Turning round restarts the easing and the animation; keeping the direction leaves both
        // alone.
        _easeTime = 0;
        _direction = direction;
        Animator().PlayMoveAnimation(direction);
    } else if (_currentState == States::BeginDragging && distance > DRAG_DISTANCE_THRESHOLD) {
        _easeTime = 0;
        _direction = direction;
        // A step past the first threshold but not this one starts the drag without animation or
        // sound.
        if (distance > MOVE_ANIM_DISTANCE_THRESHOLD) {
            Animator().PlayMoveAnimation(direction);
            PlayClawMoveSound();
        }
        _targetPosition.x = WorldXOf(_inputPosition);
        _currentState = States::Dragging;
    }
    _inputPosition = event.position;
}

void ClawController::OnEndDrag(const ui::PointerEvent&) {
    // Letting go settles a busy claw too: one left dragging would ease on after a finger that has gone and, as it
    // counts as moving, refuse every later command and grab, so that the machine could not be played on.
    if (IsMoving()) {
        Settle();
    }
}

// Does not grab by itself: the grab starts when TryGrab is called.
void ClawController::OnPointerClick(const ui::PointerEvent&) {
    if (!IsTransitioning() && !_isCollectingItems) {
        OnGrabState.Raise();
    }
}

// Spends a turn as the grab starts, whatever it brings. A refusal returns before anything has
// changed, so it costs none.
bool ClawController::TryGrab(ICollideable& target) {
    if (IsMovingOrPlayingSequence()) {
        return false;
    }
    if (const auto sound = PlayCustomizableSound(GRAB_SOUNDS.at(static_cast<std::size_t>(Type())), SoundsPack())) {
        sound->SetFadeInOut(Type() == ClawType::Magnet ? MAGNET_SOUND_FADE_TIME : 0);
    }
    ToggleColliders(true);
    ToggleItemsCollection(false);
    // Comes before the detector goes on, as TryDetectItem passes over items still listed from the
    // last grab.
    ClearIgnoredColliders();
    _parts.itemsDetector->Toggle(true);
    Animator().PlayGrabAnimation(&target.GetNode(), [this] {
        // If a claw answers false here, CollectDetectedItems has to be called in some other way to
        // end the grab.
        if (IsItemCollectedOnGrabAnimationEnd()) {
            CollectDetectedItems();
        }
    });
    Halt();
    --_remainingTurns;
    return true;
}

// An obtainable item counts as detected only if the claw can hold it; other kinds are announced
// without being held. A balloon is collected on touch, without waiting for the end of the grab.
bool ClawController::TryDetectItem(ItemBase& item) {
    if (!_isCollectingItems || item.IsStatic() || IsCollisionIgnored(item.Collider())) {
        return false;
    }
    if (IsItemObtainable(item.Type()) && !TryHold(item)) {
        return false;
    }
    if (item.Type() == ItemType::Balloon) {
        item.Collect(true);
    }
    OnItemDetected.Raise(item);
    return true;
}

bool ClawController::TryHold(ItemBase& item) {
    if (IsItemCollected(item)) {
        return false;
    }
    // The filter sees what is held already, so an item that an empty claw would take may be
    // refused late in a grab.
    if (!IsItemPotentiallyCollected(item.Type(), item.Size())) {
        IgnoredCollider* ignored = nullptr;
        // From now on the item passes through the claw, and IsCollisionIgnored keeps it from being
        // tried again in this grab.
        ToggleCollision(item.Collider(), true, ignored);
        UpdateIgnoredItemVelocity(item);
        return false;
    }
    // As the pivot's child the item is carried along with the claw.
    item.GetNode().SetParent(*_parts.pivotPoint);
    _collectedItems.push_back(&item);
    return true;
}

void ClawController::CollectDetectedItems() {
    _parts.itemsDetector->Toggle(false);
    std::vector<CollectedItemData> prizes;
    std::vector<ItemBase*> won;
    // The list is emptied before the loop, so the claw counts as holding nothing while the items
    // are handled.
    for (ItemBase* item : std::exchange(_collectedItems, {})) {
        // Judged before the item changes its parent and state.
        const bool isWon = IsProperlyGrabbed(*item);
        PutBack(*item);
        if (isWon) {
            item->Collect(!IsCollectedItemAnimationOptimized());
            prizes.push_back(item->AsPrize());
            won.push_back(item);
        } else {
            UpdateIgnoredItemVelocity(*item);
        }
    }
    if (IsCollectedItemAnimationOptimized()) {
        OptimizeItemsHideAnimation(std::move(won));
    }
    // After a power-up the claw stays busy until the item has flown to where it acts.
    ToggleItemsCollection(std::ranges::none_of(prizes, IsItemPowerUp, &CollectedItemData::type));
    ClearIgnoredColliders();
    ToggleColliders(false);
    SortByType(prizes);
    OnItemsRelease.Raise(prizes);
    // A listener may have begun to show or hide the claw, and idling would cut that animation
    // short.
    if (!IsTransitioning()) {
        Animator().PlayIdleAnimation();
    }
}

// Shrinks all the items in one tween instead of one each. Time and ease come from the first item
// and apply to all. The items are held by plain pointers, so they must last until the tween ends.
void ClawController::OptimizeItemsHideAnimation(std::vector<ItemBase*> items) {
    if (items.empty()) {
        return;
    }
    const ItemBase::HideAnimation hide = items.front()->HideAnimationProperties();
    ItemBase& first = *items.front();
    tween::Value(first.GetNode(), 1, 0, hide.hideTime,
                 [items](float scale) {
                     for (ItemBase* item : items) {
                         item->GetNode().SetLocalScale(scale);
                     }
                 })
        .SetEase(hide.hideEase)
        .OnComplete([items] {
            for (ItemBase* item : items) {
                item->Hide();
            }
        });
}

bool ClawController::IsItemPotentiallyCollected(ItemType type, ItemSize size) const {
    return _detectedItemsFilter->IsItemEligibleForCollection(type, size, _collectedItems);
}

bool ClawController::IsItemObtainable(ItemType type) const {
    return std::ranges::count(obtainableItemTypes, type) > 0;
}

bool ClawController::IsItemCollected(const ItemBase& item) const {
    return std::ranges::count(_collectedItems, &item) > 0;
}

// Only x and y count. With a distance of 1.5, an item 1 across and 1 down is 1.41 away and won;
// one 1.2 across and 1.2 down is 1.70 away and falls back.
bool ClawController::IsProperlyGrabbed(const ItemBase& item) const {
    // What has vanished into the claw already cannot fall back, so it is won wherever it ends the grab.
    return item.IsStatic() ||
           glm::distance(item.Position(), Vec2(_parts.itemsDetector->GetNode().Position())) <= _obtainableItemsDistance;
}

void ClawController::PutBack(ItemBase& item) const {
    item.GetNode().SetParent(ItemsContainer());
}

void ClawController::UpdateIgnoredItemVelocity(ItemBase& item) const {
    // The higher the pivot, the harder the push. The lower bound keeps a pivot near or below zero
    // from making it vanish or turn round: with a bound of 1, heights of -3 and 4 give 1 and 4.
    item.SetVelocity(IGNORED_ITEM_VELOCITY * std::max(MIN_ITEM_VELOCITY_MULTIPLIER, Animator().Pivot().Position().y));
}

void ClawController::ToggleColliders(bool isEnabled) {
    for (RigidBody* collider : _parts.colliders) {
        collider->SetEnabled(isEnabled);
    }
}

bool ClawController::IsCollisionIgnored(const RigidBody& collider) const {
    return std::ranges::any_of(_ignoredColliders,
                               [&](const IgnoredCollider& entry) { return entry.collider == &collider; });
}

// Returns true, with the new entry in `ignoredCollider`, only when the collider was not listed
// yet; otherwise the pointer is null. The entry's delay starts at 0, which lets the next
// ClearIgnoredColliders restore the contacts; a caller can set a longer one through the pointer.
bool ClawController::ToggleCollision(RigidBody& collider, bool isIgnored, IgnoredCollider*& ignoredCollider) {
    ignoredCollider = nullptr;
    if (isIgnored && !IsCollisionIgnored(collider)) {
        ignoredCollider = &_ignoredColliders.emplace_back(IgnoredCollider{collider, 0});
    }
    // Again for a listed one, whose contacts may have been restored meanwhile.
    SetCollisionIgnored(collider, isIgnored);
    return ignoredCollider != nullptr;
}

void ClawController::SetCollisionIgnored(RigidBody& collider, bool isIgnored) {
    for (RigidBody* own : _parts.colliders) {
        own->IgnoreCollision(collider, isIgnored);
    }
}

void ClawController::ProcessIgnoredColliders() {
    for (IgnoredCollider& ignored : _ignoredColliders) {
        // Only counts the delays down; ClearIgnoredColliders acts on them.
        ignored.UpdateDelay(-Time::Delta());
    }
}

void ClawController::ClearIgnoredColliders() {
    // The old list is walked while the entries to keep go into the emptied one. With delays of 0
    // and 0.3, the first gets its contacts back and the second stays listed; entries whose
    // collider is null are dropped.
    for (const IgnoredCollider& entry : std::exchange(_ignoredColliders, {})) {
        if (entry.collider && entry.delay > 0) {
            _ignoredColliders.push_back(entry);
        } else if (entry.collider) {
            SetCollisionIgnored(*entry.collider, false);
        }
    }
}

void ClawController::PlayClawMoveSound() {
    // Ends a fade-out still running, so that its sound is taken up again and no second one is
    // started over it.
    tween::Kill(_clawMoveSoundTween);
    if (!_clawMoveSound && GetNode().IsActiveInScene()) {
        _clawMoveSound = PlayCustomizableSound(ClawSound::ClawMove, SoundsPack());
    } else if (!_clawMoveSound) {
        // A claw out of play holds its hum at no volume, and uses it when it comes into play. Its clip is the
        // first of the pack's, so that hearing the controls out of play costs the level's chances nothing.
        const ClipList clips = SoundsPack().Clips(ClawSound::ClawMove);
        if (SoundManager* manager = SoundManager::Instance(); manager && !clips.empty()) {
            _clawMoveSound = manager->PlayCustomizableSound(clips.front(), SoundsPack().MixerGroup());
        }
    }
    if (_clawMoveSound) {
        _clawMoveSound->SetLooping(true);
    }
    UpdateClawMoveSound(0);
}

void ClawController::UpdateClawMoveSound(float speed) {
    if (!_clawMoveSound) {
        return;
    }
    float velocity = 0;
    _clawMoveSoundSpeed = SmoothDamp(_clawMoveSoundSpeed, speed, velocity, MOVE_SOUND_SMOOTH_TIME, Time::Delta());
    // At speed 0 the pitch is 0.6 and the volume 0; at speed 1 they are 1.1 and 0.65.
    _clawMoveSound->SetPitch(0.6f + 0.5f * _clawMoveSoundSpeed).SetVolume(0.65f * _clawMoveSoundSpeed);
}

void ClawController::StopClawMoveSound() {
    tween::Kill(_clawMoveSoundTween);
    // Fades from the present speed and not from full, so that stopping soon after a start makes no
    // jump.
    tween::Value(_clawMoveSoundTween, _clawMoveSoundSpeed, 0, MOVE_SOUND_FADE_OUT_TIME,
                 [this](float speed) { UpdateClawMoveSound(speed); })
        .SetEase(Ease::OutCirc)
        .OnComplete([this] {
            // Letting go of the sound makes the next PlayClawMoveSound start a new one.
            if (const auto sound = std::exchange(_clawMoveSound, nullptr)) {
                sound->Stop();
            }
        });
}

} // namespace lumbrook::claw
