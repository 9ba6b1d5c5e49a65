/*
 * Sets up the dragging of characters: the constructor builds the overlap records from the three
 * layers and hands them to the base first, because both overlap events are then initialised from
 * the character record among them.
 */
#include "game/hub/world/input/drag/char_drag_module.hpp"

#include "game/hub/world/input/drag/char_drag_handler.hpp"

namespace lumbrook::hub {

CharDragModule::CharDragModule(const hub::TouchableDetector& touchableDetector, int charsLayer, int toysLayer,
                               int giftboxLayer)
    : ObjectDragModule(touchableDetector,
                       std::make_unique<CharOverlapCollisionArgs>(charsLayer, toysLayer, giftboxLayer)),
      CharDragOverlapStarted(OverlappingCollisionData().CharOverlapCharCollision().DragOverlapStarted),
      CharDragOverlapEnded(OverlappingCollisionData().CharOverlapCharCollision().DragOverlapEnded) {}

CharDragModule::~CharDragModule() = default;

} // namespace lumbrook::hub
