#include "game/foundation/loading/loading_screen_element.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/image.hpp"

namespace lumbrook {

LoadingScreenElement::LoadingScreenElement() : _image(GetNode().Add<engine::ui::Image>()) {}

void LoadingScreenElement::SetData(LoadingScreenElementData data) {
    _frames = std::move(data);
    // An element without frames shows nothing, and the rest of the screen goes on.
    _image.SetEnabled(!_frames.empty());
    if (_frames.empty()) {
        engine::Log::Error("Loading screen element '{}' has no frames", GetNode().Name());
        return;
    }
    UpdateFrame(0);
}

void LoadingScreenElement::SetAlpha(float alpha) {
    _image.SetAlpha(alpha);
}

void LoadingScreenElement::TrySetNextFrame() {
    if (_frames.size() > 1) {
        UpdateFrame((_currentFrame + 1) % _frames.size());
    }
}

void LoadingScreenElement::UpdateFrame(std::size_t frame) {
    _currentFrame = frame;
    const ElementFrameData& data = _frames.at(frame);
    _image.SetSprite(data.sprite);
    _image.GetRect().SetSize(data.dimensions);
    _image.GetRect().SetAnchoredPosition(data.position);
    GetNode().SetLocalAngle(data.rotation);
    if (data.setLayerToBack) {
        GetNode().SetAsFirstSibling();
    } else {
        GetNode().SetAsLastSibling();
    }
}

} // namespace lumbrook
