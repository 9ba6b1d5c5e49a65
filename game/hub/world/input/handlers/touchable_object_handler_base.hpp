#pragma once

#include "game/hub/world/input/input_state.hpp"
#include "game/hub/world/input/touchable_detector.hpp"
#include "game/hub/world/objects/touchable_object_base.hpp"

namespace lumbrook::hub {

/// Recognises one kind of object under the finger and decides what a press on it means.
class TouchableObjectHandlerBase {
public:
    /// Asks the input manager for another state.
    engine::Event<InputState> StateChanged;
    /// Raised with the finger's position before the dragged object is moved.
    engine::Event<engine::Vec2> ObjectDragged;
    engine::Event<> ObjectDragEnded;

    TouchableObjectHandlerBase(const TouchableDetector& touchableDetector, TouchKind kind)
        : _touchableDetector(touchableDetector), _kind(kind) {}
    virtual ~TouchableObjectHandlerBase() = default;

    /// Claims the frame whenever its kind of object is under the finger, even if it does nothing with it.
    virtual bool ProcessInput(InputType inputType, engine::Vec2 position) = 0;
    /// The camera drag that followed a press has ended.
    void ClearInput();
    void SetCameraMovedFlag(bool hasCameraMoved) { _hasCameraMoved = hasCameraMoved; }
    void SetLastInputPosition(engine::Vec2 position) { _lastInputPosition = position; }

protected:
    template <class T>
    T* TryGetTouchable(engine::Vec2 position, const TouchableDetector::Precondition<T>& precondition = {}) const {
        return _touchableDetector.TryGetTouchable<T>(position, _kind, precondition);
    }

    /// The camera drag that began with a press on the selected object has ended; only a press that left the camera
    /// where it was reaches here, as a tap.
    virtual void HandleInputCancellation(TouchableObjectBase& /*selected*/) {}

    void SelectTouchableObject(TouchableObjectBase& object);
    void UnselectCurrentTouchableObject();
    engine::Vec3 CalculateWorldPosition(const TouchableObjectBase& object, engine::Vec2 position) const;
    bool HasCameraMoved() const { return _hasCameraMoved; }
    /// Where the finger was in the previous frame.
    engine::Vec2 LastInputPosition() const { return _lastInputPosition; }

private:
    const TouchableDetector& _touchableDetector;
    TouchKind _kind;
    engine::Ref<TouchableObjectBase> _selectedObject;
    engine::Vec2 _lastInputPosition{0};
    bool _hasCameraMoved = false;
};

/// A handler that acts only on a click on a `T`. By default the object is held while the finger pans the camera.
template <class T>
class TouchableClickHandlerBase : public TouchableObjectHandlerBase {
public:
    using TouchableObjectHandlerBase::TouchableObjectHandlerBase;

    bool ProcessInput(InputType inputType, engine::Vec2 position) final {
        T* object = TryGetTouchable<T>(position);
        if (object && inputType == InputType::Clicked) {
            HandleClick(*object, position);
        }
        return object != nullptr;
    }

protected:
    virtual void HandleClick(T& object, engine::Vec2 position) {
        const engine::Vec3 worldPosition = CalculateWorldPosition(object, position);
        SelectTouchableObject(object);
        HandlePress(object, worldPosition);
        StateChanged.Raise(InputState::DragCamera);
    }

    virtual void HandlePress(T& /*object*/, engine::Vec3 /*worldPosition*/) {}
};

} // namespace lumbrook::hub
