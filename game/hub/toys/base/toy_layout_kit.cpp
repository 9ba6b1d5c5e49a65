/*
 * Turns a ToyPlan into the child nodes of a toy and the definition its class is built from.
 * DefineJumpingToy builds on DefineRiggedToy, and that on DefineToy, so call just one of them for
 * a node or the seats, meter and collider are made twice. The definitions refer to the nodes
 * created here. The remaining helpers add points and a ball on the same toy.
 */
#include "game/hub/toys/base/toy_layout_kit.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "game/hub/toys/base/energy_meter.hpp"
#include "game/hub/toys/base/toy_ball.hpp"
#include "game/hub/world/objects/touch_kind.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

// Shared by seats, jump tops and added points, so a character moving between them keeps its depth
// in front of the toy.
constexpr float SEAT_DEPTH = -0.1F;
constexpr int BALL_ORDER = 2;
constexpr int METER_ORDER = 4;

EnergyMeter& BuildMeter(Node& toy, Vec2 place) {
    Node& node = toy.AddChild("Meter", {place, 0});
    node.Add<SortingGroup>(METER_ORDER);
    // Stays off until EnergyMeter::Toggle shows it.
    node.SetActive(false);
    ParticleSystem& sparkles = AddParticles(node, "Sparkles", "toys/meter_sparkles");
    AddSprite(node, "Dial", {.sprite = "toys/fittings/meter"});
    SpriteRenderer& fill = AddSprite(node, "Fill", {.sprite = "toys/fittings/meter_fill"});
    fill.SetFillMethod(FillMethod::Clockwise, 90);
    // EnergyMeter::Init mirrors this place, so the arrow travels from x -0.15 to 0.15.
    Node& arrow = AddSprite(node, "Arrow", {.sprite = "toys/fittings/meter_arrow"}, {-0.15F, 0, 0}).GetNode();
    AddSprite(node, "Hub", {.sprite = "toys/fittings/meter_hub"});
    SpriteRenderer& flash = AddSprite(node, "Flash", {.sprite = "toys/fittings/meter_flash", .color = {1, 1, 1, 0}});
    return node.Add<EnergyMeter>(EnergyMeter::Definition{fill, arrow, flash, sparkles});
}

} // namespace

ToyDefinition DefineToy(Node& node, const ToyPlan& plan) {
    std::vector<Slot> seats;
    for (const Vec2 place : plan.seats) {
        // The first seat in the plan becomes the main one, so the order of `plan.seats` matters.
        seats.push_back({.type = seats.empty() ? Entry::Main : Entry::Secondary,
                         .target = &node.AddChild("Seat", {place, SEAT_DEPTH}),
                         .resetTransformOnResume = true});
    }
    // A touch height of 1 gives a radius of 0.5 and a centre 0.4 above the foot, so the capsule
    // reaches 0.1 below the ground line.
    const float radius = plan.touchSize.y / 2;
    Collider& collider =
        AddTouchCapsule(node, touch::OCCUPIABLE_OBJECT, {0, radius * 0.8F}, radius, plan.touchSize.x, Axis::X);
    return {.occupiable = {{collider, node.AddChild("Visual")}, std::move(seats), plan.usesLoopingSound},
            .type = plan.type,
            .energyMeter = BuildMeter(node, plan.meter)};
}

RiggedToyDefinition DefineRiggedToy(Node& node, const ToyPlan& plan, std::string_view rig) {
    const ToyDefinition toy = DefineToy(node, plan);
    // The rig hangs beneath the scalable visual, so it scales with it while seats and meter,
    // children of the toy's node, do not.
    return {toy, VisualOf(toy).AddChild("Rig").Add<SkeletonRenderer>(rig)};
}

JumpingToyDefinition DefineJumpingToy(Node& node, const ToyPlan& plan, std::string_view rig, JumpPlan jump) {
    const RiggedToyDefinition rigged = DefineRiggedToy(node, plan, rig);
    // The plan needs at least one seat; only the first gets jump tops and a shadow.
    const Vec2 seat = plan.seats.front();
    Node& shadow =
        AddSprite(node, "JumpShadow", {.sprite = "toys/fittings/jump_shadow", .order = 1}, {seat, 0}).GetNode();
    shadow.SetActive(false);
    return {.rigged = rigged,
            .jumpTargetBlob = InFrontOf(node, seat + Vec2(0, jump.blobHeight)),
            .jumpTargetAdult = InFrontOf(node, seat + Vec2(0, jump.adultHeight)),
            .jumpEase = {{0, 0, 2, 2}, {1, 1, 0, 0}},
            .shadow = shadow};
}

Node& VisualOf(const ToyDefinition& toy) {
    return toy.occupiable.object.scalableTransform;
}

Vec3 InFrontOf(const Node& toy, Vec2 place) {
    return toy.LocalToWorld({place, SEAT_DEPTH});
}

Node& AddPointInFrontOf(Node& toy, const char* name, Vec2 place) {
    return toy.AddChild(name, {place, SEAT_DEPTH});
}

std::vector<Node*> AddPointsInFrontOf(Node& toy, const char* name, const std::vector<Vec2>& places) {
    std::vector<Node*> points;
    for (const Vec2 place : places) {
        // All points get the same name, so tell them apart by their index, which follows `places`.
        points.push_back(&AddPointInFrontOf(toy, name, place));
    }
    return points;
}

ToyBall& AddBall(Node& toy, const char* sprite) {
    Node& node = toy.AddChild("Ball");
    Node& picture = AddSprite(node, "Picture", {.sprite = sprite, .order = BALL_ORDER}).GetNode();
    // The ToyBall constructor switches the picture off, so a new ball stays unseen until Show.
    return node.Add<ToyBall>(picture);
}

Curve BallMoveEase() {
    return {{0, 0, 1.7F, 1.7F}, {1, 1, 0.7F, 0.7F}};
}

} // namespace lumbrook::hub
