#include "game/hub/world/input/drag/food_drag_module.hpp"

#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/world/food/food_item.hpp"
#include "game/hub/world/input/drag/object_drag_handler_base.hpp"
#include "game/hub/world/input/drag/object_overlap_object_collision.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

bool CanBeFed(CharControllerBase& character) {
    return !character.IsPlacedInOccupiableObject() && !character.IsTalking() && !character.IsEating();
}

/// Feeds the dragged food to the character under the finger.
class FoodDragHandler final : public ObjectDragHandlerBase<FoodItem> {
public:
    FoodDragHandler(FoodDragModule& module, const TouchableDetector& detector)
        : ObjectDragHandlerBase({module.FoodDragStarted, module.FoodDragged, module.FoodDragEnded}), _module(module),
          _onChar(ObjectOverlapObjectCollision::Of<CharControllerBase>(detector, touch::CHARACTER, CanBeFed)) {
        _onChar.DragOverlapStarted.Subscribe(this, [this](TouchableObjectBase& character) {
            _module.FoodDragOverlapStarted.Raise(DraggedObject(), static_cast<CharControllerBase&>(character));
        });
        _onChar.DragOverlapEnded.Subscribe(this, [this](TouchableObjectBase& character) {
            _module.FoodDragOverlapEnded.Raise(DraggedObject(), static_cast<CharControllerBase&>(character));
        });
    }

private:
    void FindTarget(FoodItem& dragged, Vec2 fingerPosition) override {
        _onChar.Update({fingerPosition, dragged.GetNode().Position(), dragged.GetColliderRadius()});
    }

    void ProcessOnEndDragState(FoodItem& dragged, bool /*hasCameraMoved*/) override {
        auto* character = static_cast<CharControllerBase*>(_onChar.TakeForDrop());
        if (!character) {
            return;
        }
        // It may have sat down, or begun to talk or to eat, since the food was last moved.
        if (CanBeFed(*character)) {
            _module.FoodDraggedOnChar.Raise(dragged, *character);
        } else {
            _module.FoodDragOverlapEnded.Raise(dragged, *character);
        }
    }

    FoodDragModule& _module;
    ObjectOverlapObjectCollision _onChar;
};

} // namespace

FoodDragModule::FoodDragModule(TouchableDetector& touchableDetector)
    : _dragHandler(std::make_unique<FoodDragHandler>(*this, touchableDetector)) {}

} // namespace lumbrook::hub
