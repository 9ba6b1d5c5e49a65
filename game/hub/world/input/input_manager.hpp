#pragma once

#include "engine/scene/component.hpp"
#include "game/hub/world/input/drag/char_drag_module.hpp"
#include "game/hub/world/input/drag/food_drag_module.hpp"
#include "game/hub/world/input/input_state.hpp"

namespace engine {
struct Touch;
namespace ui {
class Canvas;
}
} // namespace engine

namespace lumbrook::hub {

class CameraMove;
class ITouchable;
class TouchableCapsuleSpotHandler;
class TouchableCharHandler;
class TouchableFeedingStationHandler;
class TouchableGiftBoxHandler;
class TouchableHouseHandler;
class TouchableOccupiableObjectHandler;
class TouchableVendingMachineHandler;
class WorldFade;

/// The one reader of touches in the hub's world. It follows the first finger, offers its press to the handlers in a
/// fixed order, and pans the camera with a press that none of them claims. It starts disabled.
class InputManager final : public engine::Component, public IInputManager {
public:
    /// The canvas only lends its scale to the drag threshold.
    InputManager(CameraMove& mainCamera, const engine::ui::Canvas& mainCanvas, const WorldFade& worldFade);
    ~InputManager() override;

    /// They skip a touchable whose owner sends it these notices.
    static void HandleTouchableObjectTouchStart(ITouchable& touchable);
    static void HandleTouchableObjectTouchEnd(ITouchable& touchable);

    void OnEnableManual();
    void OnDisableManual();
    void InputUpdate();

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
    struct Handlers;

    /// Cannot take the input out of `Disabled`.
    void SetState(InputState state);
    void UpdateState(bool pressed, const engine::Touch& touch);
    void UpdateNormalState(const engine::Touch& touch);
    InputType UpdateInputType(const engine::Touch& touch);
    void UpdateCameraDrag(engine::Vec2 position);
    void UpdateCameraOnObjectDrag(engine::Vec2 position);
    void EndCameraDrag();
    void EndDragState();
    void SetCameraMovedFlag(bool hasCameraMoved);
    void TrackTouch(const engine::Touch& touch);

    CameraMove& _mainCamera;
    const engine::ui::Canvas& _mainCanvas;
    std::unique_ptr<Handlers> _handlers;
    InputState _state = InputState::Disabled;
    int _lastTouchFingerId = 0;
    double _lastTouchPressTime = 0;
    engine::Vec2 _lastTouchPosition{0};
    bool _isDragBeingCancelled = false;
    bool _hasClicked = false;
    bool _hasCameraMoved = false;
};

} // namespace lumbrook::hub
