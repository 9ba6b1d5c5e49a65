/*
 * Fades an overlay in and out over the world and decides which nodes can still be touched.
 * ShowExcept lifts the spared objects above the overlay and remembers their sorting orders,
 * PlayAlphaAnimation tints it, and Hide gives the orders back and fades it out. Showing leaves the
 * overlay clear until an alpha animation is played.
 */
#include "game/hub/world/stage/world_fade.hpp"

#include "engine/tween/tweens.hpp"
#include <algorithm>
#include <utility>

namespace lumbrook::hub {

using namespace engine;

WorldFade::WorldFade(const Definition& definition) : _parts(definition) {
    _parts.fadeRenderer.SetSortingOrder(DEFAULT_SORTING_GROUP);
    ApplyVisual();
    SetVisible(false);
}

WorldFade& WorldFade::ShowExcept(const std::vector<IRenderer*>& renderers) {
    // Must come first: an object spared twice in a row would otherwise have the raised order 3
    // saved as its own.
    RestoreSpared();
    _parts.fadeRenderer.SetSortingOrder(DEFAULT_SORTING_GROUP);
    for (const Ref<IRenderer> renderer : renderers) {
        if (renderer) {
            _excludedObjects.push_back({renderer, renderer->SortingOrder()});
            renderer->SetSortingOrder(FADE_SORTING_GROUP);
        }
    }
    // Stops a fade-out still under way, whose end would hide the overlay again.
    _colorTween.Kill();
    // An overlay already in view keeps its colour, so the next fade goes on from there without a
    // jump.
    if (!IsVisible()) {
        _parts.fadeRenderer.SetColor(WHITE_CLEAR_COLOR);
        SetVisible(true);
    }
    return *this;
}

WorldFade& WorldFade::SetColoringMode(ColoringType mode) {
    // The new look's colour shows only with the next alpha animation.
    if (std::exchange(_coloringMode, mode) != mode) {
        ApplyVisual();
    }
    return *this;
}

WorldFade& WorldFade::SetPositionZ(float z) {
    const Vec3 position = GetNode().Position();
    GetNode().SetPosition({position.x, position.y, z});
    return *this;
}

WorldFade& WorldFade::PlayAlphaAnimation() {
    return PlayAlphaAnimation(DEFAULT_ALPHA_ANIM_VALUE, DEFAULT_ALPHA_ANIM_TIME);
}

WorldFade& WorldFade::PlayAlphaAnimation(float alpha, Seconds time) {
    FadeTo(CurrentVisual().Color().WithAlpha(alpha), time);
    return *this;
}

WorldFade& WorldFade::PlayAlphaAnimation(float alpha) {
    return PlayAlphaAnimation(alpha, DEFAULT_ALPHA_ANIM_TIME);
}

void WorldFade::Hide() {
    if (!IsVisible()) {
        return;
    }
    // The overlay stays active until this fade ends, while the spared objects get their orders
    // back at once.
    FadeTo(WHITE_CLEAR_COLOR, DEFAULT_ALPHA_ANIM_TIME).OnComplete([this] { SetVisible(false); });
    RestoreSpared();
    Hidden.Raise();
}

bool WorldFade::IsVisible() const {
    return GetNode().IsActiveSelf();
}

bool WorldFade::CanHit(const Node& node) const {
    if (!IsActiveAndEnabled()) {
        return true;
    }
    if (_excludedObjects.empty()) {
        // With the fade at z = 15.2, a node at 12 can be hit and one at 16 can't.
        return node.Position().z < GetNode().Position().z;
    }
    return std::ranges::any_of(_excludedObjects, [&node](const Spared& spared) {
        // Only the spared object's own node matches, not its children.
        return spared.renderer && &spared.renderer->Transform() == &node;
    });
}

const FadeVisual& WorldFade::CurrentVisual() const {
    return _coloringMode == ColoringType::Fill ? _parts.fillVisual : _parts.gradientVisual;
}

void WorldFade::SetVisible(bool visible) {
    GetNode().SetActive(visible);
    _parts.fadeRenderer.SetEnabled(visible);
    _parts.boxCollider.SetEnabled(visible);
}

void WorldFade::ApplyVisual() {
    const FadeVisual& visual = CurrentVisual();
    _parts.fadeRenderer.SetSprite(visual.Sprite());
    _parts.fadeRenderer.GetNode().SetLocalScale(visual.RendererScale());
    _parts.boxCollider.SetSize(visual.ColliderSize());
}

// An object of order 0 listed twice is stored with 0 and then 3; going backwards sets 3 first and
// 0 last.
void WorldFade::RestoreSpared() {
    // Backwards, so that an object that was listed twice ends with the order that it had first.
    for (auto spared = _excludedObjects.rbegin(); spared != _excludedObjects.rend(); ++spared) {
        if (spared->renderer && !spared->renderer->IsDestroyed()) {
            spared->renderer->SetSortingOrder(spared->sortingOrder);
        }
    }
    _excludedObjects.clear();
}

// One colour tween runs at a time. It is returned so that Hide can act on its end.
Tween WorldFade::FadeTo(Color color, Seconds time) {
    _colorTween.Kill();
    _colorTween = tween::Tint(_parts.fadeRenderer, color, time);
    return _colorTween;
}

} // namespace lumbrook::hub
