/*
 * Dresses, sizes and animates a gift box from the settings kept in `_look`. Setters change those
 * settings, and `InitializeGiftBox` turns them into a combined skin, weighted animation layers and
 * a fitted collider. Idle, click and explode animations share the motion track, so starting one
 * replaces another. Unboxing fades the rig out while a `GiftBoxOpenParticles` beneath the
 * collider's node takes over the removal of the box.
 */
#include "game/foundation/effects/gift_box/gift_box_visual.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"
#include "engine/input/collider.hpp"
#include "engine/scene/node.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "game/foundation/effects/gift_box/gift_box_open_particles.hpp"

#include <array>

namespace lumbrook {
namespace {

using namespace engine;

// Each aspect of the look has its own track, so one can be replaced without touching the others or
// the motion.
enum Track { MOTION, SHORT, SLIM, TALL, WIDE, COLOR };

constexpr const char* EXPLODE_ANIM_NAME = "00explode";

/// How deep a box in water stands in it.
constexpr float WATER_DEPTH = 0.16f;

// The order has to match `SKIN_FAMILY_NAMES`, as a name's position there is used as the family's
// index. `SKIN_FAMILIES` is the count and stays last.
enum SkinFamily { SHAPES, PATTERNS, BOWS, RIBBONS, SKIN_FAMILIES };

/// What a skin's name holds to belong to a family. A name that holds two belongs to the first.
constexpr std::array<std::string_view, SKIN_FAMILIES> SKIN_FAMILY_NAMES{"shape", "pattern", "bow", "flatRibbon"};

/// The names of the rig's skins by family; skins of no family are left out.
std::array<std::vector<std::string>, SKIN_FAMILIES> SortSkins(const Rig& rig) {
    std::array<std::vector<std::string>, SKIN_FAMILIES> families;
    for (const Skin& skin : rig.skins) {
        const auto family =
            std::ranges::find_if(SKIN_FAMILY_NAMES, [&](std::string_view name) { return Contains(skin.name, name); });
        if (family != SKIN_FAMILY_NAMES.end()) {
            families.at(static_cast<std::size_t>(family - SKIN_FAMILY_NAMES.begin())).push_back(skin.name);
        }
    }
    return families;
}

/// The name of a random colour preset of the rig.
std::string PickColorPreset(const Rig& rig) {
    std::vector<std::string> names;
    for (const Animation& animation : rig.animations) {
        if (Contains(animation.name, "colorPreset")) {
            names.push_back(animation.name);
        }
    }
    return Random::Pick(names);
}

} // namespace

GiftBoxVisual::GiftBoxVisual(Definition definition)
    : _look(std::move(definition)), _container(GetNode().AddChild("Container")),
      _skeletonAnimation(_container.Add<SkeletonRenderer>("gift_box")),
      _boundsCollider(
          GetNode().AddChild("Bounds").Add<BoxCollider>(Vec3(1), ColliderDefinition{.layer = _look.colliderLayer})) {
    // Every shape gets its pair of followers up front, so `ChangeShape` only has to choose among
    // them.
    for (const ColliderArea& area : _look.colliderAreas) {
        const auto follower = [&](std::string_view end, const std::string& bone) -> BoneFollower& {
            return GetNode()
                .AddChild(fmt::format("{}{}", area.shape, end))
                .Add<BoneFollower>(BoneFollower::Definition{.skeleton = &_skeletonAnimation, .bone = bone});
        };
        _colliderAreas.push_back({area, follower("Top", area.topBone), follower("Bottom", area.botBone)});
    }
}

void GiftBoxVisual::OnFirstRun() {
    InitializeGiftBox();
    PlayIdleAnimations();
}

// The collider is fitted after the size layers, scale and offset are set, because the bone heights
// it measures depend on them.
void GiftBoxVisual::InitializeGiftBox() {
    ApplySkinsAndColor();
    ApplyDimensions();
    _container.SetLocalPosition({_look.xOffset, _look.yOffset, _container.LocalPosition().z});
    FitCollider();
    // The rig poses itself from its tracks when it is next drawn or asked for a bone.
    _skeletonAnimation.SetToSetupPose();
}

void GiftBoxVisual::ApplySkinsAndColor() {
    const Rig& rig = _skeletonAnimation.GetRig();
    // Built anew each time, so no part of an earlier wrapping remains.
    Skin skin{.name = fmt::format("NewSkin{}{}{}{}", _look.shape, _look.patternSkin, _look.bowSkin, _look.ribbonSkin)};
    skin.Add(rig.FindSkin("shape" + ToString(_look.shape)))
        .Add(rig.FindSkin(_look.patternSkin))
        .Add(rig.FindSkin(_look.bowSkin));
    if (_look.shape == Shape::Flat) {
        skin.Add(rig.FindSkin(_look.ribbonSkin));
    }
    _skeletonAnimation.SetSkin(skin);
    PlayLayer(COLOR, _look.colorAnim, 1);
}

// Each dimension blends between two opposite layers, with 0.5 as the neutral middle. A height of
// 0.25 gives short a weight of 0.5 and tall 0; a height of 0.8 gives short 0 and tall 0.6.
void GiftBoxVisual::ApplyDimensions() {
    PlayLayer(SHORT, "01short", Clamp01(1 - 2 * _look.height));
    PlayLayer(SLIM, "02slim", Clamp01(1 - 2 * _look.width));
    PlayLayer(TALL, "03tall", Clamp01(2 * _look.height - 1));
    PlayLayer(WIDE, "04wide", Clamp01(2 * _look.width - 1));
    _container.SetLocalScale(_look.scale);
}

void GiftBoxVisual::PlayLayer(int track, std::string_view animation, float weight) {
    _skeletonAnimation.Tracks().Clear(track);
    // Without a mix time the new weight applies at once and does not blend in from the previous
    // pose.
    _skeletonAnimation.Tracks().Play(track, animation, true).SetMixDuration(0).SetAlpha(weight);
}

// Sets the collider's height and centre from two bones and its width from the settings. If no area
// matches the shape, the collider keeps its previous size and place.
void GiftBoxVisual::FitCollider() {
    const FollowedArea* chosen = nullptr;
    for (const FollowedArea& followed : _colliderAreas) {
        followed.topBoneFollower.Follow();
        followed.botBoneFollower.Follow();
        if (followed.area.shape == _look.shape) {
            // No break here: the remaining followers still need updating, and a later area for the
            // same shape replaces an earlier one.
            chosen = &followed;
        }
    }
    if (!chosen) {
        Log::Error("'{}' was not defined for shape: '{}'. Ensure that 'colliderAreas' field contains all shapes! ({})",
                   "ColliderArea", _look.shape, GetNode().Path());
        return;
    }
    // Measured in the box's own frame, which is the world's for a box standing upright, so that a box tilted towards
    // the camera is fitted as an upright one is.
    Node& bounds = _boundsCollider.GetNode();
    bounds.SetLocalScale(_look.scale);
    const float scale = bounds.LocalScale().y;
    const auto heightOf = [this](const BoneFollower& follower) {
        return GetNode().WorldToLocal(follower.GetNode().Position()).y;
    };
    // Offsets are in collider units, so they are scaled into the box's frame. With scale 2, bones
    // at 2 and 0 and offsets 0.05 and -0.09, the ends are 2.1 and -0.18 and the centre is 0.96.
    const float top = heightOf(chosen->topBoneFollower) + scale * chosen->area.topOffset;
    const float bottom = heightOf(chosen->botBoneFollower) + scale * chosen->area.botOffset;
    const Vec3 place = bounds.LocalPosition();
    bounds.SetLocalPosition({place.x, (top + bottom) / 2, place.z});
    // The height is divided by the scale because the node multiplies it again: 2.28 at scale 2 is
    // stored as 1.14. The default width comes to 1.3 + 0.5 * 1.3 + 0.5 = 2.45.
    _boundsCollider.SetSize({_look.xColliderOffset + _look.width * WIDTH_EXTEND_MULT + BASE_WIDTH,
                             _look.yColliderOffset + std::abs(top - bottom) / scale, _boundsCollider.Size().z});
}

GiftBoxVisualPattern GiftBoxVisual::RandomizePattern(bool update) {
    const Rig& rig = _skeletonAnimation.GetRig();
    // The box keeps its shape.
    const auto families = SortSkins(rig);
    _look.patternSkin = Random::Pick(families[PATTERNS]);
    _look.bowSkin = Random::Pick(families[BOWS]);
    _look.colorAnim = PickColorPreset(rig);
    if (_look.shape == Shape::Flat) {
        _look.ribbonSkin = Random::Pick(families[RIBBONS]);
    }
    // Size and shape are unchanged, so the collider needs no new fit. Without `update` the picks
    // are only stored.
    if (update) {
        ApplySkinsAndColor();
        _skeletonAnimation.SetToSetupPose();
    }
    return GetPattern();
}

// A pattern carries no ribbon, so a flat box keeps the one it has.
void GiftBoxVisual::ApplyPattern(const GiftBoxVisualPattern& pattern) {
    _look.patternSkin = pattern.pattern;
    _look.bowSkin = pattern.bow;
    _look.colorAnim = pattern.color;
}

// The scale is replaced too: a caller that leaves it out sets it back to 1.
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
    // The level is computed from the node's present height, so 1 gives 1.16. A box that moves up
    // or down afterwards needs another call.
    _skeletonAnimation.SetWaterLevel(isZWriteEnabled ? std::optional(GetNode().Position().y + WATER_DEPTH)
                                                     : std::nullopt);
}

void GiftBoxVisual::PlayIdleAnimations() {
    // Played once and not looped, so that each ending draws the next idle at random, possibly the
    // same one again.
    _skeletonAnimation.Tracks().Play(MOTION, Random::Pick(IDLE_ANIM_NAMES), false).OnComplete(this, [this] {
        PlayIdleAnimations();
    });
}

void GiftBoxVisual::PlayClickAnimation() {
    // Nothing follows this animation by itself; `OnPointerUp` is what brings the idle back.
    _skeletonAnimation.Tracks().Play(MOTION, "00click", false);
}

void GiftBoxVisual::PlayUnboxAnimation(bool disableOnly) {
    // A box that is only to be deactivated keeps its collider enabled for when its node is
    // activated again.
    if (!disableOnly) {
        _boundsCollider.SetEnabled(false);
    }
    _skeletonAnimation.Tracks().Play(MOTION, EXPLODE_ANIM_NAME, false);
    StartRoutine(FadeOut(GetAnimationDuration(EXPLODE_ANIM_NAME)));
    // The collider's node lies midway between the box's top and bottom, so the confetti starts
    // there and not at the foot. Disabling the collider leaves the node itself active.
    _boundsCollider.GetNode()
        .AddChild("OpenParticles")
        .Add<GiftBoxOpenParticles>()
        .Initialize(GetNode(), _look.destroyParentAfterUnbox, disableOnly);
}

Routine GiftBoxVisual::FadeOut(Seconds duration) {
    // With a duration of 1 and frames of 0.25 the alpha runs 0.75, 0.5, 0.25 and then 0. A
    // duration of 0 skips the loop, and with it the division.
    for (Seconds time = Time::Delta(); time < duration; time += Time::Delta()) {
        _skeletonAnimation.SetAlpha(1 - time / duration);
        co_await NextFrame();
    }
    _skeletonAnimation.SetAlpha(0);
}

Seconds GiftBoxVisual::GetAnimationDuration(std::string_view name) const {
    return _skeletonAnimation.DurationOf(name);
}

void GiftBoxVisual::OnPointerClick(const ui::PointerEvent&) {
    PlayUnboxAnimation();
    // Subscribers run while the box still exists, as its removal waits for the confetti. Calling
    // `PlayUnboxAnimation` directly does not raise the event.
    _onUnboxEvent.Raise();
}

} // namespace lumbrook
