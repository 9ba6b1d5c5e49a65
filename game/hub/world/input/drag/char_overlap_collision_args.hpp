/*
 * Holds the overlap records for the drag of a character, each of which pairs a target type with
 * the tag and layer by which the detector looks for it. The records are members held by value, so
 * their events live as long as the args object and can be subscribed to once for many drags. A
 * handler built on `ObjectDragHandlerBase` works on single records through the accessors while the
 * finger moves, and empties them together at the end of the drag.
 */
#pragma once

#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/toys/gift_box_base.hpp"
#include "game/hub/world/food/feeding_station_base.hpp"
#include "game/hub/world/input/drag/i_object_overlap_collision_args.hpp"
#include "game/hub/world/input/drag/object_overlap_object_collision.hpp"
#include "game/hub/world/objects/interactable_world_object.hpp"
#include "game/hub/world/occupancy/occupiable_object.hpp"

namespace lumbrook::hub {

/// What a dragged character may be over, one record for each kind, highest priority first.
template <class TTarget>
class CharOverlapCollision : public ObjectOverlapObjectCollision<CharControllerBase, TTarget> {
public:
    using ObjectOverlapObjectCollision<CharControllerBase, TTarget>::ObjectOverlapObjectCollision;
};

class CharOverlapCharCollision final : public CharOverlapCollision<CharControllerBase> {
public:
    explicit CharOverlapCharCollision(int charsLayer) : CharOverlapCollision(GlobalTags::CHARACTER, charsLayer) {}
};

class CharOverlapOccupiableObjectCollision final : public CharOverlapCollision<OccupiableObject> {
public:
    explicit CharOverlapOccupiableObjectCollision(int toysLayer)
        : CharOverlapCollision(GlobalTags::OCCUPIABLE_OBJECT, toysLayer) {}
};

class CharOverlapFeedingStationCollision final : public CharOverlapCollision<FeedingStationBase> {
public:
    explicit CharOverlapFeedingStationCollision(int toysLayer)
        : CharOverlapCollision(GlobalTags::FEEDING_STATION, toysLayer) {}
};

class CharOverlapGiftBoxCollision final : public CharOverlapCollision<GiftBoxBase> {
public:
    explicit CharOverlapGiftBoxCollision(int giftboxLayer) : CharOverlapCollision(GlobalTags::GIFTBOX, giftboxLayer) {}
};

class CharOverlapHouseCollision final : public CharOverlapCollision<InteractableWorldObject> {
public:
    // `InteractableWorldObject` is a general type, so it is the tag that narrows this record to
    // houses.
    explicit CharOverlapHouseCollision(int toysLayer) : CharOverlapCollision(GlobalTags::HOUSE, toysLayer) {}
};

/// The five records of a character's drag.
class CharOverlapCollisionArgs final : public IObjectOverlapCollisionArgs {
public:
    // Three records share the toys layer and differ there by tag: with layers 8, 9 and 10, both
    // the house and the feeding station are looked for on layer 9.
    CharOverlapCollisionArgs(int charsLayer, int toysLayer, int giftboxLayer)
        : _char(charsLayer), _occupiableObject(toysLayer), _feedingStation(toysLayer), _giftBox(giftboxLayer),
          _house(toysLayer) {}

    // Each accessor bears the name of its record class and hides it in this scope, hence the
    // `hub::` on the types here and on the fields below.
    hub::CharOverlapCharCollision& CharOverlapCharCollision() { return _char; }
    hub::CharOverlapOccupiableObjectCollision& CharOverlapOccupiableObjectCollision() { return _occupiableObject; }
    hub::CharOverlapFeedingStationCollision& CharOverlapFeedingStationCollision() { return _feedingStation; }
    hub::CharOverlapGiftBoxCollision& CharOverlapGiftBoxCollision() { return _giftBox; }
    hub::CharOverlapHouseCollision& CharOverlapHouseCollision() { return _house; }

    // A new record has to be cleared here as well. If it kept its target, the next drag over the
    // same object would take it for already overlapped and raise no `DragOverlapStarted`.
    void ClearReferences() override {
        _char.ClearOverlapObjectReference();
        _occupiableObject.ClearOverlapObjectReference();
        _feedingStation.ClearOverlapObjectReference();
        _giftBox.ClearOverlapObjectReference();
        _house.ClearOverlapObjectReference();
    }

private:
    hub::CharOverlapCharCollision _char;
    hub::CharOverlapOccupiableObjectCollision _occupiableObject;
    hub::CharOverlapFeedingStationCollision _feedingStation;
    hub::CharOverlapGiftBoxCollision _giftBox;
    hub::CharOverlapHouseCollision _house;
};

} // namespace lumbrook::hub
