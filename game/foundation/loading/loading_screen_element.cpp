/*
 * Steps one image through a list of frames, each with its own sprite, size, place, angle and
 * layer. SetData takes the frames and shows the first; TrySetNextFrame then counts on and wraps,
 * and both apply a frame through UpdateFrame.
 */
#include "game/foundation/loading/loading_screen_element.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/image.hpp"

namespace lumbrook {

LoadingScreenElement::LoadingScreenElement() : _image(GetNode().Add<engine::ui::Image>()) {}

void LoadingScreenElement::SetData(LoadingScreenElementData data) {
    _loadingScreenElementData = std::move(data);
    // An element without frames shows nothing, and the rest of the screen goes on.
    _image.SetEnabled(!_loadingScreenElementData.elementsFrameData.empty());
    if (_loadingScreenElementData.elementsFrameData.empty()) {
        engine::Log::Error("Loading screen element '{}' has no frames", GetNode().Name());
        return;
    }
    UpdateFrame(0);
    _currentFrameToPick = 0;
}

void LoadingScreenElement::SetAlpha(float alpha) {
    _image.SetAlpha(alpha);
}

void LoadingScreenElement::TrySetNextFrame() {
    ElementFrameData next;
    // With two frames the index goes 0, 1, then 2, which does not exist and so becomes 0.
    if (++_currentFrameToPick; !_loadingScreenElementData.TryGetAnimationFrameData(_currentFrameToPick, next)) {
        _currentFrameToPick = 0;
    }
    // A one-frame picture wraps straight back to 0 and is left alone, so it is not moved among its
    // siblings again.
    if (_currentFrameToPick != _currentFrame) {
        UpdateFrame(_currentFrameToPick);
    }
}

void LoadingScreenElement::UpdateFrame(int frame) {
    ElementFrameData data;
    // A missing frame leaves the picture and _currentFrame as they were.
    if (!_loadingScreenElementData.TryGetAnimationFrameData(frame, data)) {
        return;
    }
    _currentFrame = frame;
    _image.SetSprite(data.Sprite());
    _image.GetRect().SetSize(data.Dimensions());
    _image.GetRect().SetAnchoredPosition(data.Position());
    GetNode().SetLocalAngle(data.Rotation());
    if (data.SetLayerToBack()) {
        GetNode().SetAsFirstSibling();
    } else {
        GetNode().SetAsLastSibling();
    }
}

} // namespace lumbrook
