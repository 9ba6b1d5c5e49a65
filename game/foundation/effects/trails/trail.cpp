#include "game/foundation/effects/trails/trail.hpp"

#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/render/renderers/trail_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/foundation/utils/math_helper.hpp"
#include "game/foundation/utils/sorting_layers.hpp"

namespace lumbrook {
namespace {

using namespace engine;

constexpr Seconds DELAY_PER_INDEX = 0.03f;

constexpr const char* DEFAULT_SPRITE = "icons/energy";
// The longer side of the picture, in world units at scale 1. Energy flies at about a quarter of that scale.
constexpr float DEFAULT_SPRITE_SIZE = 2.4f;
constexpr float CUSTOM_SPRITE_SIZE = 1;
constexpr float GLOW_PER_SPRITE_SIZE = 1.5f;

RibbonStyle StreakStyle() {
    return {.sprite = "effects/streak",
            .startWidth = 0.36f,
            .endWidth = 0.04f,
            .colors = Gradient::Between(colors::WHITE, Color::Hex(0xff8fc0, 0))};
}

/// Even trails arc upwards and odd ones downwards, so that a batch fans out.
float DrawArcHeight(int index, Vec2 randomHeightOffset) {
    const float height = Trail::PARABOLA_HEIGHT - Random::Range(randomHeightOffset.x, randomHeightOffset.y);
    return index % 2 == 0 ? height : -height;
}

} // namespace

Trail::Trail()
    : _trailRenderer(GetNode().Add<TrailRenderer>(StreakStyle(), DEFAULT_TRAIL_TIME)),
      _glowSpriteRenderer(AddSprite(GetNode(), "Glow", {.sprite = "particles/glow", .color = Color::Hex(0xfff08a)})),
      _mainSpriteRenderer(AddSprite(GetNode(), "Picture", {})) {
    int order = TRAILS_SORTING_ORDER;
    for (Renderer* renderer :
         std::initializer_list<Renderer*>{&_trailRenderer, &_glowSpriteRenderer, &_mainSpriteRenderer}) {
        renderer->SetSortingLayer(INTERFACE_SORTING_LAYER);
        renderer->SetSortingOrder(order++);
    }
    _glowSpriteRenderer.SetBillboard(true);
    _mainSpriteRenderer.SetBillboard(true);
    ShowSprite(DEFAULT_SPRITE, DEFAULT_SPRITE_SIZE);
    GetNode().SetActive(false);
}

Vec3 Trail::GetTargetWorldPosition(const ui::RectTransform& element, const Camera& camera) {
    // As far again behind the element as the element is from the camera: on the same line of sight, so the trail
    // covers the element on the screen while it keeps about its size on the way there.
    return 2.0f * element.GetNode().Position() - camera.GetNode().Position();
}

void Trail::Spawn(int index, float scale, Vec3 startPosition, Vec3 fixedTargetPosition, Seconds duration, Seconds delay,
                  TrailCallback onAnimationComplete) {
    Fly(index, {scale, startPosition, fixedTargetPosition, duration, delay}, nullptr, std::move(onAnimationComplete));
}

void Trail::Spawn(int index, float scale, Vec3 startPosition, ui::RectTransform* target, Camera& camera,
                  Seconds duration, Seconds delay, TrailCallback onAnimationComplete) {
    SetTarget(target);
    Fly(index, {scale, startPosition, std::nullopt, duration, delay}, &camera, std::move(onAnimationComplete));
}

void Trail::Fly(int index, const TrailFlight& flight, const Camera* camera, TrailCallback onAnimationComplete) {
    Node& node = GetNode();
    tween::Kill(node);
    node.SetActive(false);
    node.SetPosition(flight.start);
    SetTrailLength(DEFAULT_TRAIL_TIME);
    SetScale(flight.scale);
    ToggleGlow(true);
    if (_defaultObjectSprite) {
        ShowSprite(*std::exchange(_defaultObjectSprite, std::nullopt), DEFAULT_SPRITE_SIZE);
    }

    const auto fly = [=, this, height = DrawArcHeight(index, randomHeightOffset)](float t) {
        GetNode().SetPosition(MathHelper::Parabola(flight.start, EndPoint(flight, camera), height, t));
    };
    // A next flight that the completion starts for this very trail waits for the next tween update to show its
    // node, so switching the node off after the completion cannot hide it.
    const auto arrive = [=, this] {
        const Vec3 end = EndPoint(flight, camera);
        if (!flight.fixedTarget) {
            _target = nullptr;
        }
        Node& trailNode = GetNode();
        if (onAnimationComplete) {
            onAnimationComplete(index, end);
        }
        trailNode.SetActive(false);
    };
    tween::Value(node, 0, 1, flight.duration, fly)
        .SetEase(Ease::Linear)
        .SetDelay(static_cast<float>(index) * DELAY_PER_INDEX + flight.delay)
        .OnStart([&node] { node.SetActive(true); })
        .OnComplete(
            [&node, arrive] { tween::Scale(node, 0, SCALE_IN_DURATION).SetEase(Ease::OutSine).OnComplete(arrive); });
}

Vec3 Trail::EndPoint(const TrailFlight& flight, const Camera* camera) const {
    if (flight.fixedTarget) {
        return *flight.fixedTarget;
    }
    return _target && camera ? GetTargetWorldPosition(*_target, *camera) : flight.start;
}

void Trail::SetTarget(ui::RectTransform* target) {
    _target = target;
}

void Trail::SetCustomSprite(Sprite sprite) {
    if (!_defaultObjectSprite) {
        _defaultObjectSprite = _mainSpriteRenderer.GetSprite();
    }
    ShowSprite(std::move(sprite), CUSTOM_SPRITE_SIZE);
}

void Trail::ShowSprite(Sprite sprite, float size) {
    const Vec2 natural = sprite.Size();
    _mainSpriteRenderer.SetSize(natural * (size / std::max({natural.x, natural.y, 1.0f})));
    _mainSpriteRenderer.SetSprite(std::move(sprite));
    _glowSpriteRenderer.SetSize(Vec2(size * GLOW_PER_SPRITE_SIZE));
}

void Trail::SetScale(float scale) {
    GetNode().SetLocalScale(scale);
}

void Trail::SetTrailLength(Seconds length) {
    _trailRenderer.SetLifetime(length);
}

void Trail::ToggleGlow(bool on) {
    _glowSpriteRenderer.GetNode().SetActive(on);
}

void Trail::SetAlpha(float alpha) {
    _trailRenderer.SetAlpha(alpha);
    _glowSpriteRenderer.SetAlpha(alpha);
    _mainSpriteRenderer.SetAlpha(alpha);
}

} // namespace lumbrook
