#pragma once

#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/hub/characters/animation/char_animations.hpp"
#include "game/hub/world/occupancy/occupiable_object.hpp"

namespace lumbrook::hub {

/// A stool before the feeding station. Whoever sits down eats one food and gets up again.
class SeatSpot final : public OccupiableObject {
public:
    using FoodCheck = std::function<bool()>;

    engine::Event<CharControllerBase&> Occupied;
    engine::Event<> Unoccupied;

    using OccupiableObject::OccupiableObject;

    void SetData(FoodCheck enoughFoodForManualEquip, FoodCheck enoughFoodForAutoEquip,
                 const CharacterSoundsPackData& soundsPack);
    void ToggleVisibility(bool isVisible);
    /// While the seat is shown, a disabled one counts as taken and takes no touches.
    void ToggleInteraction(bool isEnabled);

    /// A seat with someone on it is taken even while it is still growing in; were it not, a second character could
    /// be sent to a seat that has no room left, and would wait there unseated.
    bool IsOccupied() const override { return _isInteractionDisabled || !IsAllEntriesEmpty(); }
    bool IsOccupiable() const override;
    bool IsAutoOccupancyEnabled() const override;
    void BeginInteraction(CharControllerBase& character) override;
    void StopInteraction(CharControllerBase& character, bool immediately) override;
    /// A character that has waited here as a merge partner gets up, as after its meal.
    void ReinitializeState() override;
    float ScaleOnTouch() const override { return 1.18F; }
    /// An adult always eats the same way; a blob one of two ways, at even odds.
    static CharAnimations GetEatingAnimation(const CharControllerBase& character);

private:
    engine::Routine FinishMealAfter(engine::Seconds duration);
    void UpdateCollider();

    FoodCheck _enoughFoodForManualEquip;
    FoodCheck _enoughFoodForAutoEquip;
    engine::RoutineHandle _eatCompletionRoutine;
    std::shared_ptr<CustomizableSound> _eatSound;
    const CharacterSoundsPackData* _soundPack = nullptr;
    /// Fully shown.
    bool _isActive = false;
    bool _isAutoUnoccupancyEnabled = false;
    bool _isInteractionDisabled = false;
};

} // namespace lumbrook::hub
