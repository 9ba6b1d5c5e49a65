/*
 * Holds the hub's decorations as code: the spots where copies stand in each area, and a template
 * for each kind and area that builds the node tree. The two halves meet only through the string
 * from AssetName, which the placement data carries as prefabName and the template map uses in its
 * keys, so both must go on calling it. A builder gets a node and its Pivot child, hangs the
 * visible parts beneath the pivot, and puts the decoration's animator and then the Decoration on
 * the node itself.
 */
#include "game/hub/world/decorations/decorations_layout.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "game/hub/world/decorations/ball_animator.hpp"
#include "game/hub/world/decorations/balloons_animator.hpp"
#include "game/hub/world/decorations/bubble_maker_animator.hpp"
#include "game/hub/world/decorations/cloud_animator.hpp"
#include "game/hub/world/decorations/disco_ball_animator.hpp"
#include "game/hub/world/decorations/room_decorations_manager.hpp"
#include "game/hub/world/props/props_layout.hpp"
#include "game/hub/world/stage/area_plan.hpp"
#include "game/hub/world/stage/stage.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

Decoration& BuildFlags(Node& node, Node& pivot, HubAreaType area) {
    AddSprite(pivot, "Flags", {.sprite = PropSprite("flags", area)})
        .SetWind(Wind{.strength = 0.05F, .speed = 1.8F, .hangs = true});
    // The arguments are evaluated before the call, so the animator is already on the node when the
    // Decoration that refers to it is made.
    return node.Add<Decoration>(DecorationType::Flags, pivot, node.Add<FlagsAnimator>(pivot), Vec3(0, -0.6F, 0));
}

Decoration& BuildBalloons(Node& node, Node& pivot, HubAreaType area) {
    std::vector<BalloonAnimator*> balloons;
    // The first entry, with variant 1, lean 20 and height 0.06, makes a string turned by 20
    // degrees that carries the sprite ending in "_1". Only that entry needs to name std::tuple,
    // because the element type is deduced from it and the braced ones convert to it.
    for (const auto& [variant, lean, height] : {std::tuple(1, 20.0F, 0.06F), {2, -21.0F, 0.1F}, {0, -1.0F, 0.28F}}) {
        Node& string = pivot.AddChild("String", {0, height, 0});
        // The lean goes on the string, not on the balloon, so the balloon's animator can move its
        // own node without overwriting the lean.
        string.SetLocalAngle(lean);
        Node& balloon =
            AddSprite(string, "Balloon", {.sprite = fmt::format("{}_{}", PropSprite("balloon", area), variant)})
                .GetNode();
        balloons.push_back(&balloon.Add<BalloonAnimator>(balloon, 0.07F, Vec2(2, 3.2F)));
    }
    AddSprite(pivot, "Weight", {.sprite = "hub/props/balloon_weight", .order = 1});
    return node.Add<Decoration>(DecorationType::Balloon, pivot, node.Add<BalloonsAnimator>(pivot, balloons),
                                Vec3(0, 2, 0));
}

Decoration& BuildBall(Node& node, Node& pivot, HubAreaType area) {
    // The animator keeps the shadow small; its holder brings it back to the sprite's size.
    Node& shadowHolder = pivot.AddChild("ShadowHolder");
    // SHADOW_SCALE must not be zero. With a shadow scale of s, the holder's 1/s times s comes to
    // 1.
    shadowHolder.SetLocalScale(1 / BallAnimator::SHADOW_SCALE);
    Node& shadow = AddSprite(shadowHolder, "Shadow", {.sprite = "hub/props/ground_shadow"}).GetNode();
    Node& ball = AddSprite(pivot, "Ball", {.sprite = PropSprite("ball", area), .order = 1}).GetNode();
    return node.Add<Decoration>(DecorationType::Ball, pivot, node.Add<BallAnimator>(pivot, ball, shadow),
                                Vec3(0, 0.45F, 0));
}

Decoration& BuildCloud(Node& node, Node& pivot, HubAreaType area) {
    Node& cloud = AddSprite(pivot, "Cloud", {.sprite = PropSprite("cloud", area)}, {0, 0.5F, 0}).GetNode();
    return node.Add<Decoration>(DecorationType::Cloud, pivot, node.Add<CloudAnimator>(pivot, cloud), Vec3(0, 0.5F, 0));
}

Decoration& BuildBubbleMaker(Node& node, Node& pivot, HubAreaType area) {
    // One rig serves all areas and the area's name picks the skin, so a new area needs a skin of
    // that name in the rig.
    auto& rig = pivot.Add<SkeletonRenderer>(
        SkeletonRenderer::Definition{.rig = "hub/bubble_frog", .skin = std::string(NameOf(area))});
    // Activating the node does not start the bubbles; the system is handed to the animator below.
    auto& bubbles =
        AddParticles(pivot, "Bubbles", "hub/frog_bubbles", {.order = 1, .playOnActivate = false}, {0, 0.46F, 0});
    auto& animator = node.Add<BubbleMakerAnimator>(pivot, pivot.Add<BubbleMakerSpineAnimator>(rig),
                                                   EffectSoundsPackData::Get(), bubbles);
    return node.Add<Decoration>(DecorationType::BubbleMaker, pivot, animator, Vec3(0, 0.6F, 0));
}

Decoration& BuildDiscoBall(Node& node, Node& pivot) {
    // It hangs low enough for its rider to fit beneath the top of the screen.
    Node& body = pivot.AddChild("Body", {0, -0.95F, 0});
    auto& rig = body.Add<SkeletonRenderer>("disco_ball");
    Node& ball = body.AddChild("Ball");
    // Ball follows the rig's "ball" bone, so the glow, the sparkles and the rider's point, which
    // are its children, move with the animated ball.
    ball.Add<BoneFollower>(BoneFollower::Definition{&rig, "ball"});

    // The size is 4.4 / 0.11 = 40, which comes out as 4.4 once the appear tween has brought the
    // glow to GLOW_SCALE.
    Node& glow = AddSprite(ball, "Glow",
                           {.sprite = "particles/glow",
                            .order = -1,
                            .color = Color::Hex(0xffd6f4, 0.35F),
                            .size = Vec2(4.4F / DiscoBallAnimator::GLOW_SCALE),
                            .blend = Blend::Additive})
                     .GetNode();
    // The definition holds references, so each part has to exist by the time its member is set.
    // Members are initialised in the order written, which adds Sparkles to the ball before
    // CharacterPoint.
    auto& animator = node.Add<DiscoBallAnimator>(DiscoBallAnimator::Definition{
        .pivot = pivot,
        .spineAnimator = body.Add<DiscoBallSpineAnimator>(rig),
        .sparklesFX = AddParticles(ball, "Sparkles", "hub/disco_sparkles", {.order = 1, .playOnActivate = false}),
        .glow = glow,
        .characterPoint = ball.AddChild("CharacterPoint", {0, 0.58F, -0.2F})});
    // This also hides a ball that is placed without the spawn sequence; PlayAppearAnimation tweens
    // the pivot back up to 1.
    pivot.SetLocalScale(0);
    return node.Add<Decoration>(DecorationType::DiscoBall, pivot, animator, Vec3(0, -2.8F, 0));
}

// The extra Pivot level keeps two scales apart: animators work on the pivot, while the node keeps
// the scale of its placement, such as the -1 in x that mirrors it.
Decoration& BuildDecoration(Node& node, DecorationType type, HubAreaType area) {
    Node& pivot = node.AddChild("Pivot");
    switch (type) {
    case DecorationType::Flags: return BuildFlags(node, pivot, area);
    case DecorationType::Balloon: return BuildBalloons(node, pivot, area);
    case DecorationType::Ball: return BuildBall(node, pivot, area);
    case DecorationType::Cloud: return BuildCloud(node, pivot, area);
    case DecorationType::BubbleMaker: return BuildBubbleMaker(node, pivot, area);
    case DecorationType::DiscoBall: break;
    }
    // DiscoBall leaves the switch to get here, so the function ends in a return on every path.
    return BuildDiscoBall(node, pivot);
}

/// The party's disco ball is the same everywhere; the others are dressed for their area.
std::string AssetName(DecorationType type, HubAreaType area) {
    // The area comes directly before the type, so Home and Ball give "HomeBall".
    return type == DecorationType::DiscoBall ? std::string(NameOf(type)) : fmt::format("{}{}", area, type);
}

/// Against the backdrop, `height` above the ground's far edge.
DecorationItemData Aloft(float x, float height) {
    // Height runs along stage::SCREEN_UP instead of being written into y, and the 0.1 keeps the
    // decoration off the backdrop's own plane.
    return {.position = Vec3(x, 0, stage::BACKDROP_Z - 0.1F) + stage::SCREEN_UP * height};
}

// The last argument becomes the x scale: Standing(-12.9, 14.4, -1) gives position (-12.9, 0, 14.4)
// and scale (-1, 1, 1).
DecorationItemData Standing(float x, float z, float mirror = 1) {
    return {.position = {x, 0, z}, .scale = {mirror, 1, 1}};
}

/// Bunting along the top of the whole view.
std::vector<DecorationItemData> Bunting(float centerX) {
    constexpr float SPAN = 5.2F;
    std::vector<DecorationItemData> spans;
    // Eleven spans, 5.2 apart, with centres from centerX - 26 to centerX + 26.
    for (int span = -5; span <= 5; ++span) {
        spans.push_back({Aloft(centerX + SPAN * static_cast<float>(span), 4.92F).position, {1, 0.8F, 1}});
    }
    // They pop up in this order, and the player is looking at the middle.
    std::ranges::stable_sort(spans, {},
                             [centerX](const DecorationItemData& span) { return std::abs(span.position.x - centerX); });
    // With centerX at 0 the x values now run 0, -5.2, 5.2, -10.4, 10.4 and so on, because the
    // stable sort leaves the left one of two equally distant spans in front.
    return spans;
}

/// They fill the gaps between the toys.
std::vector<std::pair<DecorationType, std::vector<DecorationItemData>>> PlacementsOf(HubAreaType area) {
    using enum DecorationType;
    // The bunting leads each area's list, and since the manager places kinds in list order, it
    // goes up before the toys.
    const std::pair bunting{Flags, Bunting(PlanOf(area).centerX)};
    // No list holds DiscoBall, so SpawnDecorations does not put one up; it has to be asked for by
    // name through SpawnDecoration.
    switch (area) {
    case HubAreaType::Home:
        return {bunting,
                {Balloon, {Standing(4.3F, 14.5F), Standing(-12.9F, 14.4F, -1), Standing(22.8F, 14.2F)}},
                {Ball, {Standing(-6.3F, 12.2F), Standing(9.8F, 12.6F, -1), Standing(-22.4F, 12.4F)}},
                {Cloud, {Aloft(-4.6F, 2.75F), Aloft(-16.8F, 2.5F), Aloft(18.4F, 2.6F)}},
                {BubbleMaker, {Standing(-5.8F, 13.9F, -1), Standing(17.6F, 13.8F), Standing(-20.6F, 13.6F)}}};
    case HubAreaType::Yard:
        return {bunting,
                {Balloon, {Standing(7, 14.5F), Standing(-24, 14.2F, -1), Standing(22.6F, 14.4F)}},
                {Ball, {Standing(6.9F, 12.2F), Standing(-10.6F, 12.4F, -1), Standing(15.2F, 11.6F)}},
                {Cloud, {Aloft(-1.9F, 2.8F), Aloft(-12.6F, 2.7F), Aloft(20.8F, 2.7F)}},
                {BubbleMaker, {Standing(-2.7F, 13.6F, -1), Standing(-16.6F, 13.7F), Standing(23.6F, 13)}}};
    case HubAreaType::Beach: break;
    }
    // Beach gets this list, as would a value that has no case above.
    return {bunting,
            {Balloon, {Standing(7.4F, 14.3F), Standing(17.6F, 14.4F, -1), Standing(-21.4F, 14.3F)}},
            {Ball, {Standing(-4.9F, 12.4F), Standing(11.2F, 12.6F, -1), Standing(-23.8F, 13)}},
            {Cloud, {Aloft(-3.9F, 2.8F), Aloft(-12.4F, 2.7F), Aloft(20.2F, 2.8F)}},
            {BubbleMaker, {Standing(17.2F, 13.3F), Standing(-16, 13.6F), Standing(23.4F, 13.2F)}}};
}

DecorationsDataHolder DecorationsOf(HubAreaType area) {
    DecorationsDataHolder decorations;
    // The loop keeps the returned temporary list alive until it ends, so the placements can be
    // moved out of it instead of copied.
    for (auto& [type, placements] : PlacementsOf(area)) {
        decorations.decorationsData.push_back({.name = std::string(NameOf(type)),
                                               .type = type,
                                               .prefabName = AssetName(type, area),
                                               .placementsInHub = std::move(placements)});
    }
    return decorations;
}

} // namespace

// Call Init on the returned manager before it spawns anything, since its progress, effects and
// sound pointers start out null.
RoomDecorationsManager& BuildDecorationsManager(Node& parent, HubAreaType area) {
    return parent.AddChild("Decorations").Add<RoomDecorationsManager>(DecorationsOf(area));
}

const OrderedMap<std::string, DecorationTemplate>& DecorationResources() {
    // The static is initialised once, on the first call, and later calls return the same map.
    static const auto RESOURCES = [] {
        OrderedMap<std::string, DecorationTemplate> resources;
        for (const DecorationType type : engine::ValuesOf<DecorationType>()) {
            for (const HubAreaType area : engine::ValuesOf<HubAreaType>()) {
                // The load path is part of the key here, while prefabName in the placement data
                // goes without it.
                const std::string path =
                    std::string(HubResourcesLoader::DECORATIONS_LOAD_PATH).append(AssetName(type, area));
                // Type and area are captured by value because the template runs long after these
                // loop variables are gone. DiscoBall has the same path for each area, so its entry
                // is assigned again in each round and the last area stays, which changes nothing
                // as BuildDiscoBall takes no area.
                resources[path] = [type, area](Node& node) -> Decoration& {
                    return Instantiate([&]() -> Decoration& { return BuildDecoration(node, type, area); });
                };
            }
        }
        return resources;
    }();
    return RESOURCES;
}

} // namespace lumbrook::hub
