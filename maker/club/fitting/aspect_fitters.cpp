#include "maker/club/fitting/aspect_fitters.hpp"

#include "engine/core/screen.hpp"

namespace quillora::subscription {

using engine::Screen;

void SizeDeltaBasedOnAspectRatio::UpdateLayout() {
    GetRect().SetSize(glm::mix(GetRect().Size(), _size.At(Screen::Aspect()), _affects));
}

void AspectPositionInterpolator::UpdateLayout() {
    GetRect().SetAnchoredPosition(glm::mix(GetRect().AnchoredPosition(), _position.At(Screen::Aspect()), _affects));
}

void AspectRatioScaler::UpdateLayout() {
    const engine::Vec3 scale = glm::mix(_initialScale, engine::Vec3(_scale.At(Screen::Aspect())), _affects);
    if (scale != GetNode().LocalScale()) {
        GetNode().SetLocalScale(scale);
        onScaleChanged.Raise();
    }
}

} // namespace quillora::subscription
