#pragma once

#include "engine/input/input.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/events/event_system.hpp"
#include "game/hub/world/input/drag/char_drag_module.hpp"
#include "game/hub/world/input/drag/food_drag_module.hpp"
#include "game/hub/world/input/input_state.hpp"
#include "game/hub/world/objects/touch_kind.hpp"

#include <array>
#include <memory>

namespace engine::ui {
class Canvas;
} // namespace engine::ui

namespace lumbrook::hub {

class CameraMove;
class ITouchable;
class ITouchableObjectHandler;
class TouchableCapsuleSpotHandler;
class TouchableCharHandler;
class TouchableDetector;
class TouchableFeedingStationHandler;
class TouchableFoodItemHandler;
class TouchableGiftBoxHandler;
class TouchableHouseHandler;
class TouchableOccupiableObjectHandler;
class TouchableRewardBoxHandler;
class TouchableVendingMachineHandler;
class WorldFade;

/// The one reader of touches in the hub's world. It follows the first finger, offers its press to the handlers in a
/// fixed order, and pans the camera with a press that none of them claims. It starts disabled.
class InputManager final : public engine::Component, public IInputManager {
public:
    /// Screen pixels in one frame, from which a press counts as having moved the camera.
    static constexpr float CAMERA_DRAG_THRESHOLD = 6.75F;
    /// A press that follows a click this soon is not one.
    static constexpr engine::Seconds PRESS_TIME_THRESHOLD = 0.25F;
    /// Canvas units in one frame, above which a finger counts as dragging.
    static constexpr float TOUCH_DRAG_THRESHOLD = 22.5F;

    /// A copy of a finger's touch, stamped with the game time at which it was read.
    struct TouchWrapper {
        engine::Touch touch;
        double time = 0;

        engine::TouchPhase Phase() const { return touch.phase; }
        engine::Vec2 Position() const { return touch.position; }
        int FingerID() const { return touch.fingerId; }
        double PressTime() const { return time; }
    };

    /// The camera's pan speed when the game runs inside a development editor, which this build never does.
    static constexpr float SCROLL_SPEED_EDITOR = 1.5F;

    /// The canvas only lends its scale to the drag threshold.
    InputManager(CameraMove& mainCamera, const engine::ui::Canvas& mainCanvas, const WorldFade& worldFade);
    ~InputManager() override;

    /// Sets the pan speeds from the screen's aspect and makes the handlers. Before anything else touches input.
    void Init();
    /// One input step, before anything else in the frame.
    void UpdateManually() { InputUpdate(); }

    /// They skip a touchable whose owner sends it these notices.
    static void HandleTouchableObjectTouchStart(ITouchable& touchable);
    static void HandleTouchableObjectTouchEnd(ITouchable& touchable);

    void OnEnableManual();
    void OnDisableManual();
    InputState State() const { return _state; }
    bool IsDragging() const override;
    void CancelDragState() override;
    void ToggleInput(bool isEnabled) override;

    hub::CharDragModule& CharDragModule() const;
    hub::FoodDragModule& FoodDragModule() const;
    // Each handler's header is in "handlers/".
    TouchableCharHandler& CharHandler() const;
    TouchableGiftBoxHandler& GiftBoxHandler() const;
    TouchableOccupiableObjectHandler& OccupiableObjectHandler() const;
    TouchableCapsuleSpotHandler& CapsuleSpotHandler() const;
    TouchableHouseHandler& HouseHandler() const;
    TouchableVendingMachineHandler& VendingMachineHandler() const;
    TouchableFeedingStationHandler& FeedingStationHandler() const;

private:
    void InputUpdate();
    /// Only `ignoreCheck` takes the input out of `Disabled`.
    void SetState(InputState state, bool ignoreCheck);
    /// The first finger, or an all-zero touch when none is down.
    TouchWrapper TryGetPress();
    void UpdateState(bool pressed, const TouchWrapper& touch);
    void UpdateNormalState(bool pressed, const TouchWrapper& touch);
    InputType UpdateInputType(const TouchWrapper& touch);
    void UpdateCameraDrag(engine::Vec2 position);
    void UpdateCameraOnObjectDrag(engine::Vec2 position);
    void EndCameraDrag();
    void EndDragState();
    void SetCameraMovedFlag(bool hasCameraMoved);
    void TrackTouch(const TouchWrapper& touch);
    void SetLastTouchPosition(engine::Vec2 position);
    /// A click lasts until its finger lifts or the input is disabled.
    void TryClearClickState(bool pressed);

    CameraMove& _mainCamera;
    const engine::ui::Canvas& _mainCanvas;
    const WorldFade& _worldFade;
    /// Characters and food; toys and the other world objects; gift boxes and the claw's box.
    int _charsLayer = touch::CHARS_LAYER;
    int _toysLayer = touch::TOYS_LAYER;
    int _giftboxLayer = touch::GIFT_BOX_LAYER;
    /// Whether a finger is over the interface.
    engine::ui::EventSystem eventSystem;
    // From `Init` on.
    std::unique_ptr<TouchableDetector> touchableDetector;
    std::unique_ptr<hub::CharDragModule> _charDragModule;
    std::unique_ptr<hub::FoodDragModule> _foodDragModule;
    // In the order they are made, which some of them lean on.
    std::unique_ptr<TouchableRewardBoxHandler> rewardBoxHandler;
    std::unique_ptr<TouchableGiftBoxHandler> giftBoxHandler;
    std::unique_ptr<TouchableCapsuleSpotHandler> capsuleSpotHandler;
    std::unique_ptr<TouchableHouseHandler> houseHandler;
    std::unique_ptr<TouchableVendingMachineHandler> vendingMachineHandler;
    std::unique_ptr<TouchableFeedingStationHandler> feedingStationHandler;
    std::unique_ptr<TouchableFoodItemHandler> foodItemHandler;
    std::unique_ptr<TouchableOccupiableObjectHandler> occupiableObjectHandler;
    std::unique_ptr<TouchableCharHandler> charHandler;
    /// In the order in which a press is offered to them.
    std::array<ITouchableObjectHandler*, 9> touchableHandlers{};
    InputState _state = InputState::Disabled;
    InputType _inputType = InputType::None;
    bool _isTouchActive = false;
    /// Multipliers of the finger's pixels, and the edge scroll's speed while something is carried.
    float _scrollSpeed = 0;
    float _scrollSpeedWithPickup = 0;
    int _lastTouchFingerId = 0;
    double _lastTouchPressTime = 0;
    engine::Vec2 _lastTouchPosition{0};
    bool _isDragBeingCancelled = false;
    bool _hasClicked = false;
    bool _hasCameraMoved = false;
};

} // namespace lumbrook::hub
