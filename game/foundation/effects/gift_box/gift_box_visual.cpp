#include "game/foundation/effects/gift_box/gift_box_visual.hpp"

#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"
#include "engine/input/collider.hpp"
#include "engine/scene/node.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "game/foundation/effects/gift_box/gift_box_open_particles.hpp"

#include <array>

namespace lumbrook {
namespace {

using namespace engine;

enum Track { MOTION, SHORT, SLIM, TALL, WIDE, COLOR };

constexpr std::array IDLE_ANIM_NAMES{"00idle1", "00idle2"};
constexpr const char* EXPLODE_ANIM_NAME = "00explode";

constexpr float BASE_WIDTH = 0.5f;
constexpr float WIDTH_EXTEND_MULT = 1.3f;
/// From the lid's bone to the top of the bow.
constexpr float LID_AND_BOW_HEIGHT = 0.75f;
/// How deep a box in water stands in it.
constexpr float WATER_DEPTH = 0.16f;

/// The name of a random skin or animation of one family.
template <class Named>
std::string PickNamed(const std::vector<Named>& all, std::string_view family) {
    std::vector<std::string> names;
    for (const Named& item : all) {
        if (Contains(item.name, family)) {
            names.push_back(item.name);
        }
    }
    return Random::Pick(names);
}

} // namespace

GiftBoxVisual::GiftBoxVisual(Definition definition)
    : _look(std::move(definition)), _skeleton(GetNode().AddChild("Container").Add<SkeletonRenderer>("gift_box")),
      _boundsCollider(
          GetNode().AddChild("Bounds").Add<BoxCollider>(Vec3(1), ColliderDefinition{.layer = _look.colliderLayer})) {}

void GiftBoxVisual::OnFirstRun() {
    InitializeGiftBox();
    PlayIdleAnimations();
}

void GiftBoxVisual::InitializeGiftBox() {
    ApplySkinsAndColor();
    ApplyDimensions();
    _skeleton.GetNode().SetLocalPosition(Vec3(_look.offset, 0));
    FitCollider();
}

void GiftBoxVisual::ApplySkinsAndColor() {
    const Rig& rig = _skeleton.GetRig();
    const auto& [pattern, bow, color] = _look.pattern;
    Skin skin{.name = fmt::format("NewSkin{}{}{}{}", _look.shape, pattern, bow, _look.ribbonSkin)};
    skin.Add(rig.FindSkin("shape" + ToString(_look.shape))).Add(rig.FindSkin(pattern)).Add(rig.FindSkin(bow));
    if (_look.shape == Shape::Flat) {
        skin.Add(rig.FindSkin(_look.ribbonSkin));
    }
    _skeleton.SetSkin(skin);
    PlayLayer(COLOR, color, 1);
    _skeleton.SetToSetupPose();
}

void GiftBoxVisual::ApplyDimensions() {
    PlayLayer(SHORT, "01short", Clamp01(1 - 2 * _look.height));
    PlayLayer(SLIM, "02slim", Clamp01(1 - 2 * _look.width));
    PlayLayer(TALL, "03tall", Clamp01(2 * _look.height - 1));
    PlayLayer(WIDE, "04wide", Clamp01(2 * _look.width - 1));
    _skeleton.GetNode().SetLocalScale(_look.scale);
}

void GiftBoxVisual::PlayLayer(int track, std::string_view animation, float weight) {
    _skeleton.Tracks().Clear(track);
    _skeleton.Tracks().Play(track, animation, true).SetMixDuration(0).SetAlpha(weight);
}

void GiftBoxVisual::FitCollider() {
    const float top = _skeleton.BonePlacement("top").position.y + LID_AND_BOW_HEIGHT;
    const float bottom = _skeleton.BonePlacement("bottom").position.y;
    const Vec2 size{BASE_WIDTH + _look.width * WIDTH_EXTEND_MULT, top - bottom};
    Node& bounds = _boundsCollider.GetNode();
    bounds.SetLocalPosition(Vec3(_look.offset + Vec2(0, _look.scale * (top + bottom) / 2), 0));
    bounds.SetLocalScale(_look.scale);
    _boundsCollider.SetSize(Vec3(size + _look.colliderOffset, _boundsCollider.Size().z));
}

GiftBoxVisualPattern GiftBoxVisual::RandomizePattern(bool update) {
    const Rig& rig = _skeleton.GetRig();
    _look.pattern = {PickNamed(rig.skins, "pattern"), PickNamed(rig.skins, "bow"),
                     PickNamed(rig.animations, "colorPreset")};
    if (_look.shape == Shape::Flat) {
        _look.ribbonSkin = PickNamed(rig.skins, "flatRibbon");
    }
    if (update) {
        ApplySkinsAndColor();
    }
    return _look.pattern;
}

void GiftBoxVisual::ChangeSize(float width, float height, float scale) {
    _look.width = width;
    _look.height = height;
    _look.scale = scale;
    InitializeGiftBox();
}

void GiftBoxVisual::ChangeShape(Shape shape) {
    _look.shape = shape;
    InitializeGiftBox();
}

void GiftBoxVisual::SetMaterialOverrides(bool isZWriteEnabled) {
    _skeleton.SetWaterLevel(isZWriteEnabled ? std::optional(GetNode().Position().y + WATER_DEPTH) : std::nullopt);
}

void GiftBoxVisual::PlayIdleAnimations() {
    _skeleton.Tracks().Play(MOTION, Random::Pick(IDLE_ANIM_NAMES), false).OnComplete(this, [this] {
        PlayIdleAnimations();
    });
}

void GiftBoxVisual::PlayClickAnimation() {
    _skeleton.Tracks().Play(MOTION, "00click", false);
}

void GiftBoxVisual::PlayUnboxAnimation(bool disableOnly) {
    if (!disableOnly) {
        _boundsCollider.SetEnabled(false);
    }
    _skeleton.Tracks().Play(MOTION, EXPLODE_ANIM_NAME, false);
    StartRoutine(FadeOut(GetAnimationDuration(EXPLODE_ANIM_NAME)));
    _boundsCollider.GetNode()
        .AddChild("OpenParticles")
        .Add<GiftBoxOpenParticles>(GetNode(), _look.destroyParentAfterUnbox, disableOnly);
}

Routine GiftBoxVisual::FadeOut(Seconds duration) {
    for (Seconds time = Time::Delta(); time < duration; time += Time::Delta()) {
        _skeleton.SetAlpha(1 - time / duration);
        co_await NextFrame();
    }
    _skeleton.SetAlpha(0);
}

Seconds GiftBoxVisual::GetAnimationDuration(std::string_view name) const {
    return _skeleton.DurationOf(name);
}

void GiftBoxVisual::OnPointerClick(const ui::PointerEvent&) {
    PlayUnboxAnimation();
    Unboxed.Raise();
}

} // namespace lumbrook
