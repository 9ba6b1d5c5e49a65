/*
 * Runs a small state machine over the first finger, one step a frame. In `Normal` a press is
 * classified and offered to the handlers; in the drag states it goes straight to the one handler
 * or the camera that owns the drag. Handlers steer the state through the events hooked up in
 * `OnEnableManual`, and get the last position and the camera's moved flag pushed to them. `Init`
 * has to run first, and `ToggleInput(true)` is what leaves the initial `Disabled` state.
 */
#include "game/hub/world/input/input_manager.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/events/event_system.hpp"
#include "game/hub/world/input/drag/char_drag_handler.hpp"
#include "game/hub/world/input/drag/food_drag_handler.hpp"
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

/// Both are multiplied by the screen's aspect.
constexpr float SCROLL_SPEED = 0.5F * 0.8F;
constexpr float SCROLL_SPEED_WITH_PICKUP = 0.5F * 10;
constexpr bool RUNS_IN_EDITOR = false;
/// The share of the screen's width, on each side, in which a dragged thing scrolls the view.
constexpr float SCROLL_EDGE = 0.1F;

} // namespace

InputManager::InputManager(CameraMove& mainCamera, const ui::Canvas& mainCanvas, const WorldFade& worldFade)
    : _mainCamera(mainCamera), _mainCanvas(mainCanvas), _worldFade(worldFade) {}

void InputManager::Init() {
    // Fixed for the scene's life: the aspect of a phone does not change while it plays.
    const float aspect = _mainCamera.Camera().Aspect();
    // With an aspect of 2, panning gets 2 * 0.4 = 0.8 and the edge scroll 2 * 5 = 10.
    _scrollSpeed = RUNS_IN_EDITOR ? SCROLL_SPEED_EDITOR : aspect * SCROLL_SPEED;
    _scrollSpeedWithPickup = aspect * SCROLL_SPEED_WITH_PICKUP;
    touchableDetector = std::make_unique<TouchableDetector>(_mainCamera.Camera(), _worldFade);
    TouchableDetector& detector = *touchableDetector;
    // The drag modules come before the handlers, because the food and character handlers below
    // take their drag handlers by reference.
    _charDragModule = std::make_unique<hub::CharDragModule>(detector, _charsLayer, _toysLayer, _giftboxLayer);
    _foodDragModule = std::make_unique<hub::FoodDragModule>(detector, _charsLayer);
    rewardBoxHandler = std::make_unique<TouchableRewardBoxHandler>(detector);
    giftBoxHandler = std::make_unique<TouchableGiftBoxHandler>(detector);
    capsuleSpotHandler = std::make_unique<TouchableCapsuleSpotHandler>(detector);
    houseHandler = std::make_unique<TouchableHouseHandler>(detector);
    vendingMachineHandler = std::make_unique<TouchableVendingMachineHandler>(detector);
    feedingStationHandler = std::make_unique<TouchableFeedingStationHandler>(detector);
    foodItemHandler = std::make_unique<TouchableFoodItemHandler>(detector, _foodDragModule->DragHandler());
    occupiableObjectHandler = std::make_unique<TouchableOccupiableObjectHandler>(detector);
    charHandler =
        std::make_unique<TouchableCharHandler>(detector, _charDragModule->DragHandler(), *occupiableObjectHandler);
    // In the order in which a press is offered to them.
    touchableHandlers = {charHandler.get(),    foodItemHandler.get(),         rewardBoxHandler.get(),
                         giftBoxHandler.get(), occupiableObjectHandler.get(), capsuleSpotHandler.get(),
                         houseHandler.get(),   vendingMachineHandler.get(),   feedingStationHandler.get()};
}

// Defined here because the header only forward-declares the handlers, and `unique_ptr` needs the
// complete types to delete them.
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

// Needs `Init` to have filled the array, which holds null pointers until then.
void InputManager::OnEnableManual() {
    for (ITouchableObjectHandler* handler : touchableHandlers) {
        handler->StateChanged.Subscribe(this, &InputManager::SetState);
        handler->ObjectDragged.Subscribe(this, &InputManager::UpdateCameraOnObjectDrag);
        handler->ObjectDragEnded.Subscribe(this, &InputManager::EndDragState);
    }
}

void InputManager::OnDisableManual() {
    for (ITouchableObjectHandler* handler : touchableHandlers) {
        handler->StateChanged.Unsubscribe(this);
        handler->ObjectDragged.Unsubscribe(this);
        handler->ObjectDragEnded.Unsubscribe(this);
    }
}

void InputManager::InputUpdate() {
    const TouchWrapper touch = TryGetPress();
    const bool pressed = _isTouchActive && _state != InputState::Disabled;

    // A changed finger ends the drag too; otherwise the dragged thing or the camera would jump to
    // where the other finger is.
    if (touch.touch.IsOver() || touch.FingerID() != _lastTouchFingerId ||
        eventSystem.IsPointerOverUi(touch.FingerID())) {
        CancelDragState();
    } else {
        UpdateState(pressed, touch);
    }
    // Comes after the update, which measures the finger's step against the previous frame's
    // position.
    TrackTouch(touch);
    // A lifted finger ends its click, even when the next one comes down in the very next frame.
    TryClearClickState(pressed && !touch.touch.IsOver());
}

InputManager::TouchWrapper InputManager::TryGetPress() {
    _isTouchActive = !Input::Touches().empty();
    return {_isTouchActive ? Input::Touches().front() : Touch{}, Time::Now()};
}

// Without a press, `Normal` and `Disabled` do nothing, so `CancelDragState` may be called when no
// drag runs. It passes an empty touch, so a drag handler learns the finger's last place from
// `SetLastInputPosition`, not from the position given here.
void InputManager::UpdateState(bool pressed, const TouchWrapper& touch) {
    switch (_state) {
    case InputState::Disabled: break;
    case InputState::Normal: UpdateNormalState(pressed, touch); break;
    case InputState::DragChar: charHandler->UpdateObjectDrag(pressed, touch.Position()); break;
    case InputState::DragFood: foodItemHandler->UpdateObjectDrag(pressed, touch.Position()); break;
    case InputState::DragCamera: pressed ? UpdateCameraDrag(touch.Position()) : EndCameraDrag(); break;
    }
}

void InputManager::UpdateNormalState(bool pressed, const TouchWrapper& touch) {
    if (!pressed) {
        return;
    }
    _inputType = UpdateInputType(touch);
    for (ITouchableObjectHandler* handler : touchableHandlers) {
        // A handler that claims the press also has to move the state on itself, if it wants to.
        // Otherwise the state stays `Normal` and the press is offered again in the next frame.
        if (handler->ProcessInput(_inputType, touch.Position())) {
            return;
        }
    }
    // From here the handlers are not asked again until the drag ends. Panning starts in the next
    // frame, when `TrackTouch` has stored this position, so the camera makes no leap at the start.
    SetState(InputState::DragCamera, false);
}

InputType InputManager::UpdateInputType(const TouchWrapper& touch) {
    // A press that comes too soon does not restart the wait: after a click at 10.0 s, one at 10.2
    // s is refused, but one at 10.3 s counts.
    if (!_hasClicked && touch.Phase() == TouchPhase::Began &&
        std::abs(touch.PressTime() - _lastTouchPressTime) > PRESS_TIME_THRESHOLD) {
        _hasClicked = true;
        _lastTouchPressTime = touch.PressTime();
        return InputType::Clicked;
    }
    // Dividing by the canvas scale makes the threshold independent of the resolution. At a scale
    // of 2, a step of 50 pixels is 25 units and drags, while 40 pixels are 20 units and do not.
    // The larger axis decides, not the diagonal.
    const Vec2 step = glm::abs(touch.Position() - _lastTouchPosition) / _mainCanvas.ScaleFactor();
    const bool isQuick = std::max(step.x, step.y) > TOUCH_DRAG_THRESHOLD;
    return touch.Phase() == TouchPhase::Moved && isQuick ? InputType::Dragged : InputType::None;
}

void InputManager::UpdateCameraDrag(Vec2 position) {
    // Taken backwards: a finger that moves left gives a positive value.
    const float pixels = _lastTouchPosition.x - position.x;
    if (pixels != 0) {
        // Once set, the flag stays until the drag ends. It looks at single frames, not at their
        // sum: ten frames of 5 pixels each pan the camera but leave it unset.
        SetCameraMovedFlag(_hasCameraMoved || std::abs(pixels) >= CAMERA_DRAG_THRESHOLD);
        _mainCamera.TryUpdateCameraPos(pixels * _scrollSpeed * Time::SmoothDelta());
    }
}

void InputManager::UpdateCameraOnObjectDrag(Vec2 position) {
    const Camera& camera = _mainCamera.Camera();
    const float x = camera.ScreenToViewport(position).x;
    // The viewport runs from 0 to 1 across the screen, so 0.05 scrolls towards the negative side,
    // 0.95 towards the positive one, and 0.5 not at all. The speed is the same anywhere within an
    // edge.
    if (x < SCROLL_EDGE || x > 1 - SCROLL_EDGE) {
        _mainCamera.TryUpdateCameraPos(Sign(x - 0.5F) * _scrollSpeedWithPickup * Time::SmoothDelta());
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
        // Has to come before the state changes, because `UpdateState` ignores a drag once the
        // input is `Disabled`.
        CancelDragState();
        SetState(InputState::Disabled, true);
    } else if (_state == InputState::Disabled) {
        // A drag that runs keeps its state: without it the drag would never end and its object would stay held.
        SetState(InputState::Normal, true);
    }
}

void InputManager::SetState(InputState state, bool ignoreCheck) {
    if (ignoreCheck || _state != InputState::Disabled) {
        _state = state;
    }
}

void InputManager::EndCameraDrag() {
    // A tap that opens something may disable the input, which ends the drag once more.
    if (std::exchange(_isDragBeingCancelled, true)) {
        return;
    }
    for (ITouchableObjectHandler* handler : touchableHandlers) {
        handler->ClearInput();
    }
    // Only after `ClearInput`, since handlers such as the vending machine's ask whether the camera
    // moved to tell a tap from a pan.
    SetCameraMovedFlag(false);
    EndDragState();
}

void InputManager::EndDragState() {
    // Respects `Disabled`: if a listener switched the input off while the drag was ending, it
    // stays off.
    SetState(InputState::Normal, false);
    _isDragBeingCancelled = false;
}

void InputManager::SetCameraMovedFlag(bool hasCameraMoved) {
    _hasCameraMoved = hasCameraMoved;
    for (ITouchableObjectHandler* handler : touchableHandlers) {
        handler->SetCameraMovedFlag(hasCameraMoved);
    }
}

void InputManager::TrackTouch(const TouchWrapper& touch) {
    _lastTouchFingerId = touch.FingerID();
    SetLastTouchPosition(touch.Position());
}

void InputManager::SetLastTouchPosition(Vec2 position) {
    _lastTouchPosition = position;
    for (ITouchableObjectHandler* handler : touchableHandlers) {
        handler->SetLastInputPosition(position);
    }
}

void InputManager::TryClearClickState(bool pressed) {
    // Can only clear the flag, so a held press that was refused as a click does not become one
    // later.
    if (_hasClicked) {
        _hasClicked = pressed;
    }
}

// This getter and those below dereference pointers that are null until `Init` has run.
CharDragModule& InputManager::CharDragModule() const {
    return *_charDragModule;
}

FoodDragModule& InputManager::FoodDragModule() const {
    return *_foodDragModule;
}

TouchableCharHandler& InputManager::CharHandler() const {
    return *charHandler;
}

TouchableGiftBoxHandler& InputManager::GiftBoxHandler() const {
    return *giftBoxHandler;
}

TouchableOccupiableObjectHandler& InputManager::OccupiableObjectHandler() const {
    return *occupiableObjectHandler;
}

TouchableCapsuleSpotHandler& InputManager::CapsuleSpotHandler() const {
    return *capsuleSpotHandler;
}

TouchableHouseHandler& InputManager::HouseHandler() const {
    return *houseHandler;
}

TouchableVendingMachineHandler& InputManager::VendingMachineHandler() const {
    return *vendingMachineHandler;
}

TouchableFeedingStationHandler& InputManager::FeedingStationHandler() const {
    return *feedingStationHandler;
}

} // namespace lumbrook::hub
