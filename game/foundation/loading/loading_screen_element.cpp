#include "game/foundation/loading/loading_screen_element.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/graphics/image.hpp"

namespace lumbrook {

LoadingScreenElement::LoadingScreenElement() : _image(GetNode().Add<engine::ui::Image>()) {}

void LoadingScreenElement::SetData(LoadingScreenElementData data) {
    _frames = std::move(data);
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
