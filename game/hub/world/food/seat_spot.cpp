/*
 * Runs a meal on a stool, from sitting down to getting up. BeginInteraction raises Occupied, on
 * which the station hands over a food, then starts the eating animation and a routine that waits
 * for its end. That routine calls StopInteraction, which frees the seat and raises Unoccupied.
 * SetData must run before the seat is asked whether it is occupiable, since calling an empty check
 * throws.
 */
#include "game/hub/world/food/seat_spot.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"
#include "game/hub/characters/char_controller_base.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds UNOCCUPANCY_DELAY = 0.5F;
constexpr Seconds SHOW_TIME = 0.5F;
constexpr Seconds HIDE_TIME = 0.25F;
constexpr Vec3 LEAVING_OFFSET{0, 0, 0.1F};

} // namespace

CharAnimations SeatSpot::GetEatingAnimation(const CharControllerBase& character) {
    return !character.IsAdult() && Random::Chance(0.5F) ? CharAnimations::Eat2 : CharAnimations::Eat;
}

void SeatSpot::SetData(FoodCheck enoughFoodForManualEquip, FoodCheck enoughFoodForAutoEquip,
                       const CharacterSoundsPackData& soundsPack) {
    _enoughFoodForManualEquip = std::move(enoughFoodForManualEquip);
    _enoughFoodForAutoEquip = std::move(enoughFoodForAutoEquip);
    _soundPack = &soundsPack;
}

bool SeatSpot::IsOccupiable() const {
    return _enoughFoodForManualEquip() && OccupiableObject::IsOccupiable();
}

bool SeatSpot::IsAutoOccupancyEnabled() const {
    return _enoughFoodForAutoEquip() && IsOccupiable();
}

void SeatSpot::BeginInteraction(CharControllerBase& character) {
    OccupiableObject::BeginInteraction(character);
    // The base class may have turned the character away; without this check it would use up a food
    // without sitting.
    if (!IsOccupiedByChar(character)) {
        return;
    }
    UpdateCollider();
    Occupied.Raise(character);

    const CharAnimations eating = GetEatingAnimation(character);
    character.Animator().FadeOutBody();
    character.Animator().PlayAnimation(eating);
    _eatSound = PlayCustomizableSound(character.IsAdult() ? CharacterSounds::AdultEat : CharacterSounds::BlobEat,
                                      _soundPack ? *_soundPack : CharacterSoundsPackData::Get());
    // The routine lasts as long as the chosen animation, and StopInteraction cancels it if the
    // character leaves early.
    _eatCompletionRoutine = StartRoutine(FinishMealAfter(character.Animator().GetAnimationDuration(eating)));
}

Routine SeatSpot::FinishMealAfter(Seconds duration) {
    co_await WaitSeconds(duration);
    if (CharControllerBase* eater = TryGetChar(Entry::Main)) {
        eater->Animator().PlayAnimation(CharAnimations::Hearts);
        // Set before StopInteraction, which reads and clears it. A character bound for a merge
        // stays seated with the flag set.
        _isAutoUnoccupancyEnabled = true;
        if (eater->CurrentIntention() != IntentionType::Merge) {
            StopInteraction(*eater, false);
        }
    }
}

void SeatSpot::StopInteraction(CharControllerBase& character, bool immediately) {
    // A repeated stop ends here, so Unoccupied is raised once for each sitter.
    if (!IsOccupiedByChar(character)) {
        return;
    }
    BeginUnoccupancySequence(character, UNOCCUPANCY_DELAY);
    _eatCompletionRoutine.Stop();
    if (const auto sound = std::exchange(_eatSound, nullptr)) {
        sound->Stop();
    }
    // The seat is given up first, since going idle may start the character on something new at once.
    OccupiableObject::StopInteraction(character, immediately);
    UpdateCollider();
    character.SetInitialSkin(false);

    // True after a finished meal or from ReinitializeState. A character taken away in the middle
    // of eating is not forced into Idle.
    const bool getsUp = std::exchange(_isAutoUnoccupancyEnabled, false);
    if (!character.IsHintEnabled()) {
        character.SetPosition(GetTargetOfEntry(Entry::Main)->Position() + LEAVING_OFFSET);
        if (getsUp) {
            character.ChangeState(CharState::Idle);
        }
    }
    Unoccupied.Raise();
}

void SeatSpot::ReinitializeState() {
    OccupiableObject::ReinitializeState();
    if (CharControllerBase* eater = TryGetChar(Entry::Main)) {
        _isAutoUnoccupancyEnabled = true;
        StopInteraction(*eater, false);
    }
}

void SeatSpot::ToggleVisibility(bool isVisible) {
    Node& node = GetNode();
    tween::Kill(node);
    // Holds in both directions: a seat takes no touches while it shrinks, nor until it has fully
    // grown in.
    _isActive = false;
    UpdateCollider();
    // Showing starts from nothing and hiding from full size, even if the opposite tween was cut
    // off halfway.
    node.SetLocalScale(isVisible ? 0 : 1);
    if (!isVisible) {
        // A hidden seat holds no one, and shows up again free.
        _isInteractionDisabled = false;
        tween::Scale(node, 0.0F, HIDE_TIME).SetEase(Ease::InBack).OnComplete([&node] { node.SetActive(false); });
        return;
    }
    node.SetActive(true);
    tween::Scale(node, 1.0F, SHOW_TIME).SetEase(Ease::OutBack).OnComplete([this] {
        _isActive = true;
        UpdateCollider();
    });
}

void SeatSpot::ToggleInteraction(bool isEnabled) {
    if (_isActive) {
        // A disabled seat makes IsOccupied true, so the station passes over it when looking for a
        // free one.
        _isInteractionDisabled = !isEnabled;
        ToggleInteractableCollider(isEnabled);
    }
}

void SeatSpot::UpdateCollider() {
    ToggleInteractableCollider(_isActive && !IsOccupied());
}

} // namespace lumbrook::hub
