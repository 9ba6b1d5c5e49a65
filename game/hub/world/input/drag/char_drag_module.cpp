#include "game/hub/world/input/drag/char_drag_module.hpp"

#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/toys/base/toy_base.hpp"
#include "game/hub/toys/gift_box_base.hpp"
#include "game/hub/world/food/feeding_station_base.hpp"
#include "game/hub/world/input/drag/object_drag_handler_base.hpp"
#include "game/hub/world/input/drag/object_overlap_object_collision.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

using Collision = ObjectOverlapObjectCollision;

/// Follows the dragged character itself, which hangs above the finger, and drops it on the most important thing there.
class CharDragHandler final : public ObjectDragHandlerBase<CharControllerBase> {
public:
    CharDragHandler(CharDragModule& module, const TouchableDetector& detector)
        : ObjectDragHandlerBase({module.CharDragStarted, module.CharDragged, module.CharDragEnded}), _module(module),
          _detector(detector),
          _onChar(Collision::Of<CharControllerBase>(detector, touch::CHARACTER,
                                                    [this](CharControllerBase& other) {
                                                        return other.IsCharacterIsFree() ||
                                                               other.CanMergePombles(DraggedObject());
                                                    })),
          _onObject(Collision::Of<OccupiableObject>(
              detector, touch::OCCUPIABLE_OBJECT,
              [](OccupiableObject& object) { return !object.IsOccupied() || object.IsOccupiable(); })),
          _onStation(Collision::Of<FeedingStationBase>(detector, touch::FEEDING_STATION,
                                                       &FeedingStationBase::CanManuallyOccupyAnySeat)),
          _onGiftBox(
              Collision::Of<GiftBoxBase>(detector, touch::GIFT_BOX, [](GiftBoxBase& box) { return !box.IsOpened(); })),
          _onHouse(Collision::Of<InteractableWorldObject>(detector, touch::HOUSE)) {
        _onChar.DragOverlapStarted.Subscribe(this, [this](TouchableObjectBase& other) {
            _module.CharDragOverlapStarted.Raise(DraggedObject(), static_cast<CharControllerBase&>(other));
        });
        _onChar.DragOverlapEnded.Subscribe(this, [this](TouchableObjectBase& other) {
            _module.CharDragOverlapEnded.Raise(DraggedObject(), static_cast<CharControllerBase&>(other));
        });
    }

private:
    void FindTarget(CharControllerBase& dragged, Vec2 /*fingerPosition*/) override {
        const Vec3 center = dragged.GetCenterPosition();
        const OverlapProbe probe{_detector.GetWorldToScreenPosition(center), center, dragged.GetColliderRadius()};
        bool hasTarget = false;
        for (Collision* byPriority : {&_onChar, &_onObject, &_onStation, &_onGiftBox, &_onHouse}) {
            if (hasTarget) {
                byPriority->EndOverlap();
            } else {
                hasTarget = byPriority->Update(probe);
            }
        }
    }

    void ProcessOnEndDragState(CharControllerBase& dragged, bool hasCameraMoved) override {
        if (auto* other = static_cast<CharControllerBase*>(_onChar.TakeForDrop())) {
            const CharStageChangeCallback onStageChange =
                WhileAlive(this, [this](CharControllerBase& oldChar, CharControllerBase& newChar) {
                    _module.CharStageChanged.Raise(oldChar, newChar);
                });
            _module.CharDraggedOnChar.Raise(dragged, *other, onStageChange);
        } else if (auto* object = static_cast<OccupiableObject*>(_onObject.TakeForDrop())) {
            DropOnObject(dragged, *object);
        } else if (auto* station = static_cast<FeedingStationBase*>(_onStation.TakeForDrop())) {
            _module.CharDraggedOnFeedingStation.Raise(dragged, *station);
        } else if (auto* giftBox = static_cast<GiftBoxBase*>(_onGiftBox.TakeForDrop())) {
            _module.CharDraggedOnGiftBox.Raise(dragged, *giftBox);
        } else if (_onHouse.TakeForDrop() && !hasCameraMoved) {
            _module.HouseInteractionBegun.Raise();
        }
    }

    void DropOnObject(CharControllerBase& dragged, OccupiableObject& object) {
        if (auto* toy = dynamic_cast<ToyBase*>(&object)) {
            _module.CharDraggedOnToy.Raise(dragged, *toy);
        } else {
            _module.CharDraggedOnWorldObject.Raise(dragged, object);
        }
    }

    CharDragModule& _module;
    const TouchableDetector& _detector;
    Collision _onChar;
    Collision _onObject;
    Collision _onStation;
    Collision _onGiftBox;
    Collision _onHouse;
};

} // namespace

CharDragModule::CharDragModule(TouchableDetector& touchableDetector)
    : _dragHandler(std::make_unique<CharDragHandler>(*this, touchableDetector)) {}

} // namespace lumbrook::hub
