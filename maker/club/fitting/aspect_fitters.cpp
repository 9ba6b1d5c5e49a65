/*
 * Fits sizes, positions and scales to the camera's aspect. The base turns the aspect into a factor
 * from 0 to 1 each time it has to apply, and the derived components blend their wide and narrow
 * values by it. They write to the target only when the result differs from what it has.
 */
#include "maker/club/fitting/aspect_fitters.hpp"

namespace quillora::subscription {
namespace {

// Compared with a squared length, so it stands for a move of 0.00001 units.
constexpr float MIN_MOVE_SQUARED = 1e-10F;

} // namespace

void AspectFollower::OnActivate() {
    // No real aspect is 0, so the next update sees a change and applies again.
    SafeAreaHelper::OnSafeAreaChanged.Subscribe(this, [this] { previousAspect = 0; });
}

void AspectFollower::OnDeactivate() {
    SafeAreaHelper::OnSafeAreaChanged.Unsubscribe(this);
    previousAspect = 0;
}

void AspectFollower::OnUpdate() {
    // A panel that outlives its scene takes the camera of the next one.
    if (!cam) {
        cam = engine::Camera::Main();
    }
    if (!HasTarget() || !cam) {
        return;
    }
    const float aspect = cam->Aspect();
    // With the flag off, the value is applied every frame, even at an unchanged aspect.
    if (onAspectChange && aspect == previousAspect) {
        return;
    }
    previousAspect = aspect;
    // With a widest aspect of 2 and a narrowest of 1, an aspect of 1.5 gives 0.5; aspects outside
    // that range stop at the nearer end.
    Apply(engine::Clamp01(engine::InverseLerp(widestAspect, narrowestAspect, aspect)));
}

SizeDeltaBasedOnAspectRatio::SizeDeltaBasedOnAspectRatio(const Definition& definition)
    : AspectFollower(definition.narrowestAspect, definition.widestAspect), _definition(definition) {
    // Filled in on the component's own copy of the definition, so HasTarget holds from here on.
    if (!_definition.targetTransform) {
        _definition.targetTransform = &GetRect();
    }
}

void SizeDeltaBasedOnAspectRatio::Apply(float t) {
    const engine::Vec2 size =
        engine::Lerp(_definition.sizeDeltaAtWidestResolution, _definition.sizeDeltaAtNarrowestResolution, t);
    engine::ui::RectTransform& target = *_definition.targetTransform;
    if (_definition.affectHeight && target.SizeDelta().y != size.y) {
        target.SetSize(engine::ui::Vertical, size.y);
    }
    if (_definition.affectWidth && target.SizeDelta().x != size.x) {
        target.SetSize(engine::ui::Horizontal, size.x);
    }
}

AspectPositionInterpolator::AspectPositionInterpolator(const Definition& definition)
    : AspectFollower(definition.narrowestAspect, definition.widestAspect), _definition(definition) {
    if (!_definition.targetTransform) {
        _definition.targetTransform = &GetRect();
    }
}

void AspectPositionInterpolator::Apply(float t) {
    engine::ui::RectTransform& target = *_definition.targetTransform;
    const engine::Vec2 p =
        engine::Lerp(_definition.positionAtWidestResolution, _definition.positionAtNarrowestResolution, t);
    const engine::Vec2 current = target.AnchoredPosition();
    // An axis that is not affected keeps its current value, so other code may move the target
    // along it.
    const engine::Vec2 position{_definition.affectX ? p.x : current.x, _definition.affectY ? p.y : current.y};
    const engine::Vec2 move = position - current;
    if (glm::dot(move, move) >= MIN_MOVE_SQUARED) {
        target.SetAnchoredPosition(position);
    }
}

AspectRatioScaler::AspectRatioScaler(const Definition& definition)
    : AspectFollower(definition.narrowestAspect, definition.widestAspect), _definition(definition) {
    if (!_definition.targetTransform) {
        _definition.targetTransform = &GetNode();
    }
    // Read once, before any scaling, so that repeated applies do not build on each other. Axes
    // left out of the scaling are set back to this value.
    initialScale = _definition.targetTransform->LocalScale();
}

void AspectRatioScaler::Apply(float t) {
    const float s = engine::Lerp(_definition.scaleAtWidestResolution, _definition.scaleAtNarrowestResolution, t);
    newScale = {_definition.x ? s : initialScale.x, _definition.y ? s : initialScale.y,
                _definition.z ? s : initialScale.z};
    // Listeners hear only of real changes, and after the new scale is in place.
    if (newScale != _definition.targetTransform->LocalScale()) {
        _definition.targetTransform->SetLocalScale(newScale);
        onScaleChanged.Raise();
    }
}

} // namespace quillora::subscription
