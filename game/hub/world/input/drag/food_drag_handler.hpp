/*
 * Defines the drag of a piece of food, whose one kind of target is a character. The base class
 * drives it: a moved finger leads to `UpdateOverlappedCollisions`, a release to
 * `ProcessOnEndDragState`. The same precondition applies in both, so a character must qualify when
 * it is found and again at the drop.
 */
#pragma once

#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/world/food/food_item.hpp"
#include "game/hub/world/input/drag/food_drag_handler_event_args.hpp"
#include "game/hub/world/input/drag/i_object_overlap_collision_args.hpp"
#include "game/hub/world/input/drag/object_drag_handler_base.hpp"

namespace lumbrook::hub {

/// The character that the food is over.
class FoodOverlapCharCollision final : public ObjectOverlapObjectCollision<FoodItem, CharControllerBase> {
public:
    explicit FoodOverlapCharCollision(int charsLayer)
        : ObjectOverlapObjectCollision(GlobalTags::CHARACTER, charsLayer) {}
};

class FoodOverlapCollisionArgs final : public IObjectOverlapCollisionArgs {
public:
    explicit FoodOverlapCollisionArgs(int charsLayer) : _char(charsLayer) {}

    hub::FoodOverlapCharCollision& FoodOverlapCharCollision() { return _char; }
    void ClearReferences() override { _char.ClearOverlapObjectReference(); }

private:
    hub::FoodOverlapCharCollision _char;
};

/// Feeds the dragged food to the character under the finger.
class FoodDragHandler final
    : public ObjectDragHandlerBase<FoodItem, FoodDragHandlerEventArgs, FoodOverlapCollisionArgs> {
public:
    using ObjectDragHandlerBase::ObjectDragHandlerBase;

    /// One that is not seated, talking or eating.
    static bool OverlappedCharPrecondition(CharControllerBase& character);

private:
    void UpdateOverlappedCollisions(FoodItem& dragged, engine::Vec2 fingerPosition) override;
    // Runs after `DragEnded` has been raised but before the base class clears the record, so the
    // last target can still be read here.
    void ProcessOnEndDragState(FoodItem& dragged, bool hasCameraMoved) override;
};

} // namespace lumbrook::hub
