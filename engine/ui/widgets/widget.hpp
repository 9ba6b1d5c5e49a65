#pragma once

#include "engine/core/color.hpp"
#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

class Image;

/// What a widget's image is multiplied by in each state.
struct ButtonColors {
    Color normal{1, 1, 1, 1};
    Color pressed{0.88f, 0.88f, 0.88f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.55f};
    /// How long a part that follows the button's shade takes to change.
    float fadeDuration = 0.1f;
};

/// The base of what can be pressed and switched off. It shades the image on its node, or the one that it is given.
class Widget : public WithRect<>, public PressHandler {
public:
    /// Raised whether or not it is interactable.
    Event<> Pressed;
    Event<> Released;

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);
    /// Interactable, and in no canvas group that is not.
    bool TakesInput() const;

    Image* GetImage() const;
    void SetImage(Image& image);
    const ButtonColors& Colors() const { return _colors; }
    void SetColors(const ButtonColors& colors);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDeactivate() override;

private:
    void Shade();

    Ref<Image> _image;
    ButtonColors _colors;
    bool _isInteractable = true;
    bool _isPressed = false;
};

} // namespace engine::ui
