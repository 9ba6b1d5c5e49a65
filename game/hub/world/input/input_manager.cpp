#include "game/hub/world/input/input_manager.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/events/event_system.hpp"
#include "game/hub/world/input/handlers/touchable_capsule_spot_handler.hpp"
#include "game/hub/world/input/handlers/touchable_char_handler.hpp"
#include "game/hub/world/input/handlers/touchable_feeding_station_handler.hpp"
#include "game/hub/world/input/handlers/touchable_food_item_handler.hpp"
#include "game/hub/world/input/handlers/touchable_gift_box_handler.hpp"
#include "game/hub/world/input/handlers/touchable_house_handler.hpp"
#include "game/hub/world/input/handlers/touchable_occupiable_object_handler.hpp"
#include "game/hub/world/input/handlers/touchable_reward_box_handler.hpp"
#include "game/hub/world/input/handlers/touchable_vending_machine_handler.hpp"
#include "game/hub/world/stage/camera_move.hpp"
#include <array>

namespace lumbrook::hub {

using namespace engine;

namespace {

/// Screen pixels in one frame, from which a press counts as having moved the camera.
constexpr float CAMERA_DRAG_THRESHOLD = 6.75F;
/// Canvas units in one frame, above which a finger counts as dragging.
constexpr float TOUCH_DRAG_THRESHOLD = 22.5F;
/// A press that follows a click this soon is not one.
constexpr Seconds PRESS_TIME_THRESHOLD = 0.25F;
/// Both are multiplied by the screen's aspect.
constexpr float SCROLL_SPEED = 0.4F;
constexpr float SCROLL_SPEED_WITH_PICKUP = 5;
/// The share of the screen's width, on each side, in which a dragged thing scrolls the view.
constexpr float SCROLL_EDGE = 0.1F;

} // namespace

struct InputManager::Handlers {
    Handlers(const Camera& camera, const WorldFade& fade) : detector(camera, fade) {}

    TouchableDetector detector;
    hub::CharDragModule charDrag{detector};
    hub::FoodDragModule foodDrag{detector};

    TouchableRewardBoxHandler rewardBox{detector};
    TouchableGiftBoxHandler giftBox{detector};
    TouchableCapsuleSpotHandler capsuleSpot{detector};
    TouchableHouseHandler house{detector};
    TouchableVendingMachineHandler vendingMachine{detector};
    TouchableFeedingStationHandler feedingStation{detector};
    TouchableFoodItemHandler food{detector, foodDrag.DragHandler()};
    TouchableOccupiableObjectHandler occupiableObject{detector};
    TouchableCharHandler character{detector, charDrag.DragHandler(), occupiableObject};

    /// In the order in which a press is offered to them.
    std::array<TouchableObjectHandlerBase*, 9> all{&character,        &food,        &rewardBox, &giftBox,
                                                   &occupiableObject, &capsuleSpot, &house,     &vendingMachine,
                                                   &feedingStation};
};

InputManager::InputManager(CameraMove& mainCamera, const ui::Canvas& mainCanvas, const WorldFade& worldFade)
    : _mainCamera(mainCamera), _mainCanvas(mainCanvas),
      _handlers(std::make_unique<Handlers>(mainCamera.Camera(), worldFade)) {}

InputManager::~InputManager() = default;

void InputManager::HandleTouchableObjectTouchStart(ITouchable& touchable) {
    if (!touchable.CallOnTouchEventsManually()) {
        touchable.OnTouchStart();
    }
}

void InputManager::HandleTouchableObjectTouchEnd(ITouchable& touchable) {
    if (!touchable.CallOnTouchEventsManually()) {
        touchable.OnTouchEnd();
    }
}

void InputManager::OnEnableManual() {
    for (TouchableObjectHandlerBase* handler : _handlers->all) {
        handler->StateChanged.Subscribe(this, &InputManager::SetState);
        handler->ObjectDragged.Subscribe(this, &InputManager::UpdateCameraOnObjectDrag);
        handler->ObjectDragEnded.Subscribe(this, &InputManager::EndDragState);
    }
}

void InputManager::OnDisableManual() {
    for (TouchableObjectHandlerBase* handler : _handlers->all) {
        handler->StateChanged.Unsubscribe(this);
        handler->ObjectDragged.Unsubscribe(this);
        handler->ObjectDragEnded.Unsubscribe(this);
    }
}

void InputManager::InputUpdate() {
    const bool isTouchActive = !Input::Touches().empty();
    const Touch touch = isTouchActive ? Input::Touches().front() : Touch{};
    const bool pressed = isTouchActive && _state != InputState::Disabled;

    if (touch.IsOver() || touch.fingerId != _lastTouchFingerId || ui::EventSystem::IsPointerOverUi(touch.fingerId)) {
        CancelDragState();
    } else {
        UpdateState(pressed, touch);
    }
    TrackTouch(touch);
    // A lifted finger ends its click, even when the next one comes down in the very next frame.
    _hasClicked = _hasClicked && pressed && !touch.IsOver();
}

void InputManager::UpdateState(bool pressed, const Touch& touch) {
    switch (_state) {
    case InputState::Disabled: break;
    case InputState::Normal:
        if (pressed) {
            UpdateNormalState(touch);
        }
        break;
    case InputState::DragChar: _handlers->character.UpdateObjectDrag(pressed, touch.position); break;
    case InputState::DragFood: _handlers->food.UpdateObjectDrag(pressed, touch.position); break;
    case InputState::DragCamera: pressed ? UpdateCameraDrag(touch.position) : EndCameraDrag(); break;
    }
}

void InputManager::UpdateNormalState(const Touch& touch) {
    const InputType inputType = UpdateInputType(touch);
    for (TouchableObjectHandlerBase* handler : _handlers->all) {
        if (handler->ProcessInput(inputType, touch.position)) {
            return;
        }
    }
    SetState(InputState::DragCamera);
}

InputType InputManager::UpdateInputType(const Touch& touch) {
    if (!_hasClicked && touch.phase == TouchPhase::Began && Time::Now() - _lastTouchPressTime > PRESS_TIME_THRESHOLD) {
        _hasClicked = true;
        _lastTouchPressTime = Time::Now();
        return InputType::Clicked;
    }
    const Vec2 step = glm::abs(touch.position - _lastTouchPosition) / _mainCanvas.ScaleFactor();
    const bool isQuick = std::max(step.x, step.y) > TOUCH_DRAG_THRESHOLD;
    return touch.phase == TouchPhase::Moved && isQuick ? InputType::Dragged : InputType::None;
}

void InputManager::UpdateCameraDrag(Vec2 position) {
    const float pixels = _lastTouchPosition.x - position.x;
    if (pixels != 0) {
        SetCameraMovedFlag(_hasCameraMoved || std::abs(pixels) >= CAMERA_DRAG_THRESHOLD);
        _mainCamera.TryUpdateCameraPos(pixels * SCROLL_SPEED * _mainCamera.Camera().Aspect() * Time::SmoothDelta());
    }
}

void InputManager::UpdateCameraOnObjectDrag(Vec2 position) {
    const Camera& camera = _mainCamera.Camera();
    const float x = camera.ScreenToViewport(position).x;
    if (x < SCROLL_EDGE || x > 1 - SCROLL_EDGE) {
        _mainCamera.TryUpdateCameraPos(Sign(x - 0.5F) * SCROLL_SPEED_WITH_PICKUP * camera.Aspect() *
                                       Time::SmoothDelta());
    }
}

bool InputManager::IsDragging() const {
    return _state == InputState::DragChar || _state == InputState::DragFood;
}

void InputManager::CancelDragState() {
    // A drag that is updated without a finger ends.
    UpdateState(false, {});
}

void InputManager::ToggleInput(bool isEnabled) {
    if (!isEnabled) {
        CancelDragState();
        _state = InputState::Disabled;
    } else if (_state == InputState::Disabled) {
        _state = InputState::Normal;
    }
}

void InputManager::SetState(InputState state) {
    if (_state != InputState::Disabled) {
        _state = state;
    }
}

void InputManager::EndCameraDrag() {
    // A tap that opens something may disable the input, which ends the drag once more.
    if (std::exchange(_isDragBeingCancelled, true)) {
        return;
    }
    for (TouchableObjectHandlerBase* handler : _handlers->all) {
        handler->ClearInput();
    }
    SetCameraMovedFlag(false);
    EndDragState();
}

void InputManager::EndDragState() {
    SetState(InputState::Normal);
    _isDragBeingCancelled = false;
}

void InputManager::SetCameraMovedFlag(bool hasCameraMoved) {
    _hasCameraMoved = hasCameraMoved;
    for (TouchableObjectHandlerBase* handler : _handlers->all) {
        handler->SetCameraMovedFlag(hasCameraMoved);
    }
}

void InputManager::TrackTouch(const Touch& touch) {
    _lastTouchFingerId = touch.fingerId;
    _lastTouchPosition = touch.position;
    for (TouchableObjectHandlerBase* handler : _handlers->all) {
        handler->SetLastInputPosition(touch.position);
    }
}

CharDragModule& InputManager::CharDragModule() const {
    return _handlers->charDrag;
}

FoodDragModule& InputManager::FoodDragModule() const {
    return _handlers->foodDrag;
}

TouchableCharHandler& InputManager::CharHandler() const {
    return _handlers->character;
}

TouchableGiftBoxHandler& InputManager::GiftBoxHandler() const {
    return _handlers->giftBox;
}

TouchableOccupiableObjectHandler& InputManager::OccupiableObjectHandler() const {
    return _handlers->occupiableObject;
}

TouchableCapsuleSpotHandler& InputManager::CapsuleSpotHandler() const {
    return _handlers->capsuleSpot;
}

TouchableHouseHandler& InputManager::HouseHandler() const {
    return _handlers->house;
}

TouchableVendingMachineHandler& InputManager::VendingMachineHandler() const {
    return _handlers->vendingMachine;
}

TouchableFeedingStationHandler& InputManager::FeedingStationHandler() const {
    return _handlers->feedingStation;
}

} // namespace lumbrook::hub
