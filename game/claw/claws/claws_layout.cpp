/*
 * Assembles the claws in code as node trees of sprites, effects, physics bodies and an animator,
 * and completes each tree with its controller. The builders share one path: make the nodes, create
 * the animator, let `Outfit` fill in the common part of the controller's definition, then add the
 * detector and bodies and hand it all over. The power-up claws start from `Frame`, which supplies
 * the pivot, the hose and the list of renderers to tint, while the basic claw gets its rig from
 * `BuildBasicClaw`.
 */
#include "game/claw/claws/claws_layout.hpp"

#include "engine/input/collider.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/renderers/line_renderer.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/render/renderers/trail_renderer.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "game/claw/claws/animators/big_claws_animator.hpp"
#include "game/claw/claws/animators/magnet_animator.hpp"
#include "game/claw/claws/animators/shooter_animator.hpp"
#include "game/claw/claws/animators/vacuum_animator.hpp"
#include "game/claw/claws/types/basic_claw_controller.hpp"
#include "game/claw/claws/types/big_claws_controller.hpp"
#include "game/claw/claws/types/magnet_controller.hpp"
#include "game/claw/claws/types/shooter_controller.hpp"
#include "game/claw/claws/types/vacuum_controller.hpp"
#include "game/claw/config/claw_resources_loader.hpp"
#include "game/foundation/animation/claw/basic_claw_animator.hpp"
#include "game/foundation/animation/claw/basic_claw_layout.hpp"
#include "game/foundation/utils/sorting_layers.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

/// Within a claw's sorting group. Held items come between the hose and the body.
enum Order { HOSE = -10, FIELD, BODY = 1, TRIM, SPARKLES };

// The parts of the power-up claws are drawn on the items' layer while their group sits on the
// claws' layer, so inside the group `Order` alone can put a held item between two parts.
constexpr int ITEMS_LAYER = SortingLayerHelper::GetLayerID(SortingLayers::Collectable);
constexpr int CLAW_LAYER = SortingLayerHelper::GetLayerID(SortingLayers::Claw);
constexpr float BASIC_CLAW_SCALE = 1.3f;
constexpr float BIG_CLAWS_RIG_HEIGHT = 4.75f;
/// Above the view, for the head of any claw.
constexpr float HIDDEN_HEIGHT = 9.5f;
/// The vacuum's beam, across.
constexpr float BEAM_WIDTH = 2.25f;

// A kinematic body pushes the items without being pushed back, so the pile can't shift the claw.
// The node owns it, and the pointer is good while the node lives.
RigidBody* AddSolid(Node& node, BodyShape shape) {
    return &node.Add<RigidBody>(
        RigidBodyDefinition{.type = BodyType::Kinematic, .shape = std::move(shape), .friction = 0.2f});
}

RigidBody* AddTrigger(Node& parent, std::string_view name, Vec2 position, BodyShape shape) {
    return &parent.AddChild(name, {position, 0})
                .Add<RigidBody>(
                    RigidBodyDefinition{.type = BodyType::Kinematic, .shape = std::move(shape), .isTrigger = true});
}

ItemsDetector* AddDetector(Node& parent, std::string_view name, Vec2 position, BodyShape shape) {
    RigidBody& trigger = *AddTrigger(parent, name, position, std::move(shape));
    return &trigger.GetNode().Add<ItemsDetector>(trigger);
}

/// What every claw has in the same way. `touchArea` is relative to the pivot.
ClawController::Definition Outfit(Node& claw, ClawType type, ClawAnimator& animator, Rect touchArea) {
    // Only the rectangle's size goes into the collider. The height of its centre is passed on
    // apart and the sideways offset is dropped, so an area must be symmetric about the pivot. For
    // the basic claw {-1.3, -2.2, 2.6, 3.2} gives a box of 2.6 by 3.2 and an offset of -2.2 + 1.6
    // = -0.6.
    Node& touch = claw.AddChild("Handle", {0, 0, -0.5f});
    touch.Add<BoxCollider>(Vec3(touchArea.Size(), 0.1f));
    return {.type = type,
            .animator = &animator,
            .pivotPoint = &animator.Pivot(),
            .heightToHide = HIDDEN_HEIGHT,
            .moveEase = Curve::Linear({{0, 0}, {0.15f, 0.2f}, {0.6f, 0.5f}, {1, 1}}),
            .touchCollider = &touch,
            .touchColliderHeightOffset = touchArea.Center().y};
}

/// The nodes of a power-up claw, which hangs from a hose of its own.
struct Frame {
    Frame(Node& parent, ClawType type, float hoseHeight)
        : claw(parent.AddChild(NameOf(type))), pivot(claw.AddChild("Pivot")) {
        claw.Add<SortingGroup>().SetSortingLayer(CLAW_LAYER);
        // The hose hangs from the pivot so that it goes up and down with the head.
        AddSprite(pivot, "Hose",
                  {.sprite = fmt::format("claw/claws/hose_{}", type),
                   .order = HOSE,
                   .layer = ITEMS_LAYER,
                   .size = Vec2(0.4f, 12),
                   .mode = SpriteMode::Tiled},
                  {0, hoseHeight, 0});
    }

    template <class T>
    T& Layered(T& renderer, int order) const {
        renderer.SetSortingLayer(ITEMS_LAYER);
        renderer.SetSortingOrder(order);
        return renderer;
    }

    // Also enters the renderer in the list that `AddAnimator` passes on. A part that the animator
    // shouldn't tint goes through `Layered` instead.
    template <class T>
    T& Tinted(T& renderer, int order) {
        renderers.push_back(&Layered(renderer, order));
        return renderer;
    }

    SpriteRenderer& AddPart(Node& parent, std::string_view sprite, int order) {
        return Tinted(AddSprite(parent, sprite, {.sprite = fmt::format("claw/claws/{}", sprite)}), order);
    }

    ParticleSystem& AddEffect(Node& parent, std::string_view effect, Vec2 position, ParticleOptions options) const {
        ParticleSystem& particles =
            AddParticles(parent, effect, fmt::format("claw/{}", effect), options, {position, 0});
        particles.SetSortingLayer(ITEMS_LAYER);
        return particles;
    }

    template <class Animator, class Keyframe, class... Parts>
    Animator& AddAnimator(std::string_view keyframes, Parts&... parts) {
        // The animator is given the list as it stands now, so tinted parts have to be added before
        // this call. The extra parts must match its constructor's order.
        return claw.Add<Animator>(ClawAnimatorParts{.pivot = &pivot, .renderers = renderers},
                                  LoadContent<ClawKeyframes<Keyframe>>(keyframes), parts...);
    }

    // Must stay declared before `pivot`: members are initialised in the order of declaration, and
    // the pivot is made as a child of this node.
    Node& claw;
    Node& pivot;
    std::vector<Renderer*> renderers;
};

std::vector<RigidBody*> AddBasicClawSolids(const BasicClawAnimator& animator) {
    std::vector<RigidBody*> solids{AddSolid(animator.Pivot(), CircleShape{0.5f, {0, 0.1f}})};
    for (const Directions side : ValuesOf<Directions>()) {
        for (std::size_t part = 0; Node * segment : animator.Arm(side).Parts()) {
            // The rig is enlarged by 1.3, so a segment of length 1 gets a rod of 1.3. `part`
            // starts again at 0 for each arm, and `at` throws if an arm has more segments than
            // there are lengths.
            const float length = BASIC_CLAW_SEGMENT_LENGTHS.at(part++) * BASIC_CLAW_SCALE;
            solids.push_back(AddSolid(*segment, RodShape{{{0, 0}, {0, -length}}, 0.1f}));
        }
    }
    return solids;
}

BasicClawController& BuildBasic(Node& parent) {
    Node& claw = parent.AddChild(NameOf(ClawType::BasicClaw));
    BasicClawAnimator& animator = BuildBasicClaw(claw, "animations/basic_claw.json");
    animator.GetNode().SetLocalScale(BASIC_CLAW_SCALE);
    animator.Pipe().SetWidth(0.28f, 0.28f);
    Node& grip = animator.Pivot().AddChild("Grip");
    // Cancels the scale of the rig, 1.3 * (1 / 1.3) = 1, so that the detector's offset of -1.25
    // below is in unscaled units.
    grip.SetLocalScale(1 / BASIC_CLAW_SCALE);

    auto& trail = claw.AddChild("RainbowTrail", {0, 3.45f, 0})
                      .Add<TrailRenderer>(RibbonStyle{.sprite = "claw/claws/rainbow",
                                                      .startWidth = 1.1f,
                                                      .endWidth = 1.1f,
                                                      .colors = {.alphaKeys = {{0, 1}, {0.6f, 1}, {1, 0}}},
                                                      .order = 2},
                                          0.0f);
    ParticleSystem& sparkles = AddParticles(trail.GetNode(), "Sparkles", "claw/trail_sparkles", {.order = 3});

    ClawController::Definition parts = Outfit(claw, ClawType::BasicClaw, animator, {-1.3f, -2.2f, 2.6f, 3.2f});
    parts.pivotPoint = &grip;
    parts.itemsDetector = AddDetector(grip, "Detector", {0, -1.25f}, CircleShape{0.4f});
    parts.colliders = AddBasicClawSolids(animator);
    return claw.Add<BasicClawController>(parts, trail, sparkles);
}

/// A crab whose pincers close round a good part of the pile.
BigClawsController& BuildBigClaws(Node& parent) {
    Frame frame(parent, ClawType::BigClaws, BIG_CLAWS_RIG_HEIGHT);
    Node& body = frame.pivot.AddChild("Crab", {0, BIG_CLAWS_RIG_HEIGHT, 0});
    // Its animator tints the rig itself.
    auto& rig = frame.Layered(body.Add<SkeletonRenderer>("claw/big_claws"), BODY);
    auto& animator = frame.AddAnimator<BigClawsAnimator, BigClawsAnimationData>("animations/big_claws.json", rig);

    auto parts = Outfit(frame.claw, ClawType::BigClaws, animator, {-2, BIG_CLAWS_RIG_HEIGHT - 3, 4, 4.2f});
    // The crab already sits 4.75 above its pivot, so the pivot needs to rise by just 9.5 - 4.75 =
    // 4.75 to hide it.
    parts.heightToHide -= BIG_CLAWS_RIG_HEIGHT;
    parts.itemsDetector = AddDetector(body, "Detector", {0, -1.9f}, BoxShape{{2.3f, 1.3f}});
    parts.colliders = {AddSolid(body, RodShape{{{-0.6f, 0.1f}, {0.6f, 0.1f}}, 0.6f})};
    for (const auto& [bone, side] : {std::pair("pincerL", -1.0f), std::pair("pincerR", 1.0f)}) {
        Node& pincer = body.AddChild(bone);
        pincer.Add<BoneFollower>(BoneFollower::Definition{.skeleton = &rig, .bone = bone, .followsRotation = true});
        // Drawn for the right pincer and mirrored for the left, where {0.65, -0.7} becomes {-0.65,
        // -0.7}. The blade is made anew on each pass, so the mirroring doesn't carry over to the
        // other side.
        RodShape blade{{{0, 0}, {0.65f, -0.7f}, {0.8f, -1.6f}, {0.4f, -2.5f}, {-0.3f, -2.95f}, {-1.05f, -3.05f}},
                       0.12f};
        for (Vec2& point : blade.points) {
            point.x *= side;
        }
        parts.colliders.push_back(AddSolid(pincer, blade));
    }
    return frame.claw.Add<BigClawsController>(parts);
}

MagnetController& BuildMagnet(Node& parent) {
    Frame frame(parent, ClawType::Magnet, 0.5f);
    frame.AddPart(frame.pivot, "magnet", BODY);
    Node& rider = frame.pivot.AddChild("Rider", {0, 0.62f, 0});
    auto& blob = frame.Layered(
        rider.Add<SkeletonRenderer>(SkeletonRenderer::Definition{.rig = "cast/blob", .skin = "Home/Spark"}), TRIM);
    blob.SetSlotVisible("shadow", false);
    Node& field = frame.pivot.AddChild("Field", {0, -1.3f, 0});
    field.SetLocalScale(0);
    frame.AddEffect(field, "magnet_field", {0, 0}, {.order = FIELD});
    auto& animator = frame.AddAnimator<MagnetAnimator, MagnetAnimationData>("animations/magnet.json", blob, field);

    auto parts = Outfit(frame.claw, ClawType::Magnet, animator, {-1.4f, -1.7f, 2.8f, 3.4f});
    parts.itemsDetector = AddDetector(frame.pivot, "Detector", {0, -1.6f}, CircleShape{1.3f});
    // The box's centre lies at -1 - 4 = -5 from the pivot and it is 9 high, so it reaches from
    // -0.5 down to -9.5, deep into the pile.
    RigidBody* zone = AddTrigger(frame.pivot, "Pull", {0, -1}, BoxShape{{2.4f, 9}, {0, -4}});
    // The list holds the pulling trigger beside the solid head, so code that walks it can't take
    // every entry for a solid.
    parts.colliders = {AddSolid(frame.pivot, BoxShape{{2.3f, 1.6f}, {0, -0.55f}}), zone};
    return frame.claw.Add<MagnetController>(parts, zone->GetNode().Add<PointEffector>(*zone, 2.0f));
}

/// A cloud with a nozzle.
VacuumController& BuildVacuum(Node& parent) {
    Frame frame(parent, ClawType::RainbowVacuum, 0.4f);
    frame.AddPart(frame.pivot, "vacuum", BODY);
    Node& face = frame.pivot.AddChild("Face");
    SpriteRenderer& smile = frame.AddPart(face, "vacuum_smile", TRIM);
    SpriteRenderer& happy = frame.AddPart(face, "vacuum_happy", TRIM);
    // Both faces share one place and one order, so one of them has to start transparent.
    happy.SetAlpha(0);
    auto& animator =
        frame.AddAnimator<VacuumAnimator, VacuumAnimationData>("animations/vacuum.json", face, smile, happy);
    // Made under the claw but moved to `parent` below, after which it no longer follows the claw
    // through the tree. The controller therefore gets a pointer to it together with `trailOffset`.
    auto& beam = frame.claw.AddChild("Beam").Add<TrailRenderer>(
        RibbonStyle{.sprite = "claw/claws/rainbow", .startWidth = BEAM_WIDTH, .endWidth = BEAM_WIDTH, .order = FIELD},
        3.0f, 0.2f);
    beam.SetSortingLayer(ITEMS_LAYER);
    // The beam lies behind the pile that it lifts, so it sorts apart from the claw.
    beam.GetNode().SetParent(parent);

    auto parts = Outfit(frame.claw, ClawType::RainbowVacuum, animator, {-1.6f, -1.7f, 3.2f, 2.8f});
    parts.itemsDetector = AddDetector(frame.pivot, "Detector", {0, -1.1f}, BoxShape{{2.6f, 0.8f}});
    // Hangs from the claw and not from the pivot, so the suction keeps its height while the head
    // moves. Being a trigger, it pushes no item aside.
    RigidBody* zone = AddTrigger(frame.claw, "Suction", {0, -0.5f}, BoxShape{{1.7f, 8}});
    parts.colliders = {zone};
    return frame.claw.Add<VacuumController>(
        parts, VacuumController::Parts{.vacuumPhysics = &zone->GetNode().Add<AreaEffector>(*zone, 2.0f),
                                       .trailRenderer = &beam,
                                       .trailOffset = {0, 2.3f, 0},
                                       .trailParticles = {&frame.AddEffect(frame.claw, "suction", {0, -3},
                                                                           {.order = FIELD, .playOnActivate = false})},
                                       .starsParticles = &frame.AddEffect(frame.pivot, "vacuum_stars", {0, 0},
                                                                          {.order = HOSE, .playOnActivate = false})});
}

/// A glass tank of balloons with a cannon beneath.
ShooterController& BuildShooter(Node& parent) {
    Frame frame(parent, ClawType::BalloonShooter, 0.6f);
    frame.AddPart(frame.pivot, "shooter_tank", FIELD);
    frame.AddPart(frame.pivot, "shooter", BODY);
    Node& tank = frame.pivot.AddChild("Tank");
    // `LoadBalloons` picks random points of the unit circle in this node's space, so the scale
    // keeps the balloons within 0.6 of its centre.
    tank.SetLocalScale(0.6f);
    Node& muzzle = frame.pivot.AddChild("Muzzle", {0, -2, 0});
    auto& animator = frame.AddAnimator<ShooterAnimator, ShooterAnimationData>("animations/shooter.json", tank);

    std::vector<ItemTemplate> balloons = ClawResourcesLoader::LoadItemTemplates();
    // `LoadBalloons` casts what it builds to `Balloon&`, which throws for any other kind, so the
    // other templates have to go. It picks from this list, so at least one must be left.
    std::erase_if(balloons, [](const ItemTemplate& item) { return item.type != ItemType::Balloon; });
    auto parts = Outfit(frame.claw, ClawType::BalloonShooter, animator, {-1.3f, -2.1f, 2.6f, 3.3f});
    // Its radius of 0.8 covers the tank's 0.6, so the loaded balloons lie inside it and need their
    // colliders off until they are shot.
    parts.itemsDetector = AddDetector(frame.pivot, "Detector", {0, 0}, CircleShape{0.8f});
    return frame.claw.Add<ShooterController>(
        parts, ShooterController::Parts{.shootParticles = &frame.AddEffect(
                                            muzzle, "shot", {0, 0}, {.order = SPARKLES, .playOnActivate = false}),
                                        .container = &tank,
                                        .shootPoint = &muzzle,
                                        .balloonTemplates = balloons});
}

} // namespace

Claws BuildClaws(Node& parent) {
    // The pointers own nothing: the controllers live on nodes under `parent` and go with them.
    // Braced initialisers run in order, so the claws are built in the order listed here.
    return {.basicClaw = &BuildBasic(parent),
            .shooter = &BuildShooter(parent),
            .vacuum = &BuildVacuum(parent),
            .magnet = &BuildMagnet(parent),
            .bigClaws = &BuildBigClaws(parent)};
}

} // namespace lumbrook::claw
