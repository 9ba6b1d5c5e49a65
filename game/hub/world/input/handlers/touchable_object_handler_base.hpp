#pragma once

#include "game/hub/world/input/handlers/i_touchable_object_handler.hpp"
#include "game/hub/world/input/touchable_detector.hpp"
#include "game/hub/world/objects/touchable_object_base.hpp"

namespace lumbrook::hub {

/// What every handler keeps between frames, whatever kind it looks for: the selected object, the last frame's input
/// type and finger position, and whether the camera has moved.
class TouchableObjectHandlerState : public ITouchableObjectHandler {
public:
    /// The view depth of a thing on the ground is about this much more than its z.
    static constexpr float CAMERA_CLIP_PLANE_OFFSET = 3;

    TouchableObjectHandlerState(const TouchableDetector& touchableDetector, TouchKind kind)
        : _touchableDetector(touchableDetector), _kind(kind) {}

    void SetCameraMovedFlag(bool hasCameraMoved) final { _hasCameraMoved = hasCameraMoved; }
    void SetLastInputPosition(engine::Vec2 position) final { _lastInputPosition = position; }

    bool HasClicked() const { return _inputType == InputType::Clicked; }
    bool IsDragging() const { return _inputType == InputType::Dragged; }
    bool HasCameraMoved() const { return _hasCameraMoved; }
    /// Where the finger was in the previous frame.
    engine::Vec2 LastInputPosition() const { return _lastInputPosition; }

protected:
    const TouchableDetector& Detector() const { return _touchableDetector; }
    TouchKind Kind() const { return _kind; }
    void SetInputType(InputType inputType) { _inputType = inputType; }
    TouchableObjectBase* Selected() const { return _selectedObject.Get(); }

    void SelectTouchableObject(TouchableObjectBase& object);
    void UnselectCurrentTouchableObject();
    engine::Vec3 CalculateWorldPosition(const TouchableObjectBase& object, engine::Vec2 position) const;
    /// Never out of `Disabled`.
    void SetInputState(InputState state) { StateChanged.Raise(state, false); }
    void ProcessObjectDraggedEvent(engine::Vec2 position) { ObjectDragged.Raise(position); }
    void ProcessObjectDragEndedEvent() { ObjectDragEnded.Raise(); }

private:
    const TouchableDetector& _touchableDetector;
    TouchKind _kind;
    InputType _inputType = InputType::None;
    engine::Ref<TouchableObjectBase> _selectedObject;
    engine::Vec2 _lastInputPosition{0};
    bool _hasCameraMoved = false;
};

/// Recognises one kind of object, a `T`, under the finger and decides what a press on it means. It claims the frame
/// whenever a `T` is under the finger, even if it does nothing with that frame's input.
template <class T>
class TouchableObjectHandlerBase : public TouchableObjectHandlerState {
public:
    using TouchableObjectHandlerState::TouchableObjectHandlerState;

    bool ProcessInput(InputType inputType, engine::Vec2 position) override {
        T* touchable = TryGetTouchable(inputType, position);
        if (!touchable) {
            return false;
        }
        HandleDetectedTouchable(*touchable, position);
        return true;
    }

    void ClearInput() override {
        if (T* selected = TryGetSelectedTouchable()) {
            HandleInputCancellation(*selected);
            UnselectCurrentTouchableObject();
        }
        SetInputType(InputType::None);
    }

protected:
    virtual void HandleDetectedTouchable(T& touchable, engine::Vec2 position) = 0;
    /// The camera drag that began with a press on the selected object has ended.
    virtual void HandleInputCancellation(T& selected) = 0;

    /// Every handler asked in a frame learns its input type, whether it claims the frame or not.
    T* TryGetTouchable(InputType inputType, engine::Vec2 position,
                       const TouchableDetector::Precondition<T>& precondition = {}) {
        SetInputType(inputType);
        return Detector().template TryGetTouchable<T>({position.x, position.y, 0}, Kind().tag, Kind().layer,
                                                      precondition);
    }
    /// None once the object is gone.
    T* TryGetSelectedTouchable() const { return static_cast<T*>(Selected()); }
};

/// A handler that acts only on a click on a `T`. By default the object is held while the finger pans the camera.
template <class T>
class TouchableClickHandlerBase : public TouchableObjectHandlerBase<T> {
public:
    using TouchableObjectHandlerBase<T>::TouchableObjectHandlerBase;

protected:
    void HandleDetectedTouchable(T& touchable, engine::Vec2 position) final {
        if (this->HasClicked()) {
            HandleClick(touchable, position);
        }
    }
    void HandleInputCancellation(T& /*selected*/) override {}

    virtual void HandleClick(T& object, engine::Vec2 position) {
        const engine::Vec3 worldPosition = this->CalculateWorldPosition(object, position);
        this->SelectTouchableObject(object);
        HandlePress(object, worldPosition);
        this->SetInputState(InputState::DragCamera);
    }

    virtual void HandlePress(T& /*object*/, engine::Vec3 /*worldPosition*/) {}
};

} // namespace lumbrook::hub
