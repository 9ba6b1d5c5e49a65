#pragma once

#include "engine/ui/graphics/image.hpp"

namespace quillora::subscription {

/// Shows one of two sprites on an image, and puts its own back when enabled, whatever was set meanwhile.
class ToggleSprite final : public engine::Component {
public:
    ToggleSprite(engine::ui::Image& image, engine::Sprite offSprite, engine::Sprite onSprite, bool defaultState = false)
        : image(image), offSprite(std::move(offSprite)), onSprite(std::move(onSprite)), defaultState(defaultState) {
        SetState(this->defaultState);
    }

    bool On() const { return _on; }
    void SetState(bool on) {
        _on = on;
        if (const engine::Sprite& wanted = on ? onSprite : offSprite; !(image.GetSprite() == wanted)) {
            image.SetSprite(wanted);
        }
    }
    void Toggle() { SetState(!_on); }

    void OnActivate() override { SetState(_on); }

private:
    engine::ui::Image& image;
    engine::Sprite offSprite;
    engine::Sprite onSprite;
    /// The state it takes when it is made.
    bool defaultState;
    /// Whether it last put the on sprite; the image's own sprite may have been changed since.
    bool _on = false;
};

} // namespace quillora::subscription
