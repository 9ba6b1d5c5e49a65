/*
 * Assembles four yard toys on nodes that are handed in. Each builder describes its toy in a plan,
 * lets DefineRiggedToy create the common parts, adds what is special to that toy and only then
 * attaches the toy component. That order matters, since the component is built from the finished
 * definition and from the nodes and effects made before it.
 */
#include "game/hub/toys/yard/yard_toys_layout.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "game/foundation/effects/water_squirt_fx.hpp"
#include "game/hub/toys/base/energy_meter.hpp"
#include "game/hub/toys/base/toy_ball.hpp"
#include "game/hub/toys/base/toy_layout_kit.hpp"
#include "game/hub/toys/yard/basketball.hpp"
#include "game/hub/toys/yard/bath.hpp"
#include "game/hub/toys/yard/spinner.hpp"
#include "game/hub/toys/yard/swing.hpp"

namespace lumbrook::hub {

using namespace engine;

ToyBase& BuildSpinner(Node& node) {
    const ToyPlan plan{ToyType::Spinner, {4.8F, 3}, {2.3F, 3.5F}, {{0, -0.8F}, {0, 0}}};
    RiggedToyDefinition definition = DefineRiggedToy(node, plan, "toys/spinner");
    const std::vector<Slot>& seats = definition.toy.occupiable.entries;
    // The first entry follows the main seat's bone and the next one the secondary seat's, so the
    // definition has to hold two entries here.
    seats[0].target->Add<BoneFollower>(BoneFollower::Definition{&definition.skeleton, "seatMain"});
    seats[1].target->Add<BoneFollower>(BoneFollower::Definition{&definition.skeleton, "seatSecondary"});

    // The riders circle the pole, so it is sorted apart from the platform, at the depth of the platform's middle.
    definition.skeleton.GetNode().SetLocalPosition({0, 0, 0.15F});
    Node& parasol = VisualOf(definition.toy).AddChild("Parasol", {0, -0.34F, -0.38F});
    // Pole and canopy share one group, so they are sorted as one thing against the riders.
    auto& parasolGroup = parasol.Add<SortingGroup>();
    AddSprite(parasol, "Pole", {.sprite = "toys/spinner/pole"}).GetNode().SetLocalScale({1, 1.15F, 1});
    AddSprite(parasol, "Canopy", {.sprite = "toys/spinner/canopy"}, {0, 3.3F, 0});
    // The meter's node must already carry a sorting group, as the pointer is used straight away.
    auto* meterGroup = definition.toy.energyMeter.GetNode().Get<SortingGroup>();
    meterGroup->SetSortingOrder(0);
    // Replaces the list that came with the definition. It has to happen before the Spinner is
    // added, which receives the definition as it is then.
    definition.toy.occupiable.object.renderers = {&definition.skeleton, &parasolGroup, meterGroup};
    return node.Add<Spinner>(definition);
}

ToyBase& BuildBath(Node& node) {
    const ToyPlan plan{ToyType::Bath, {4.2F, 2.8F}, {1.9F, 3.3F}, {{0.15F, 1.5F}}, true};
    const RiggedToyDefinition definition = DefineRiggedToy(node, plan, "toys/bath");
    // The bath's idle loop starts here, straight on the skeleton, whereas the spinner and the
    // swing start theirs in Init.
    definition.skeleton.Tracks().Play(0, NameOf(BathAnimation::Idle), true);
    AddParticles(node, "Bubbles", "toys/bath_bubbles", {.order = 1}, {0, 1.6F, 0});
    // A node of its own, so that the stretch applies to the jet alone.
    Node& jet = node.AddChild("Jet", {0.15F, 1.36F, 0});
    jet.SetLocalScale({1.5F, 0.5F, 1});
    return node.Add<Bath>(definition, Bath::Parts{.adultTargetPos = InFrontOf(node, {0.15F, 1.85F}),
                                                  .blobTargetPos = InFrontOf(node, {0.15F, 2}),
                                                  .waterSquirtFX = jet.Add<WaterSquirtFX>()});
}

ToyBase& BuildSwing(Node& node) {
    const ToyPlan plan{ToyType::Swing, {5.4F, 4}, {2.5F, 4.5F}, {{0, 0.9F}}, true};
    RiggedToyDefinition definition = DefineRiggedToy(node, plan, "toys/swing");
    Node& seatBone = node.AddChild("SeatBone");
    // Swing reads this node's local angle to lean its rider, so it has to turn with the bone and
    // not just move with it.
    seatBone.Add<BoneFollower>(BoneFollower::Definition{&definition.skeleton, "seat", true});
    Node& seat = *definition.toy.occupiable.entries[0].target;
    // The target keeps its local values under the new parent. The next line then measures x and y
    // from the bone and leaves the depth as it was.
    seat.SetParent(seatBone, Keep::Local);
    seat.SetLocalPosition({0, 0.06F, seat.LocalPosition().z});
    // The bone's node is passed, not the target: the target hangs below it, so its own local angle
    // would not show the swing's tilt.
    return node.Add<Swing>(definition, seatBone);
}

ToyBase& BuildBasketball(Node& node) {
    const ToyPlan plan{ToyType::Basketball, {5.6F, 3.2F}, {1.9F, 3.3F}, {{1.7F, 0.08F}}};
    const RiggedToyDefinition definition = DefineRiggedToy(node, plan, "toys/hoop");
    // Both paths start from this point, so the ball leaves from the same place whether the throw
    // hits or misses.
    const Vec2 rest{0.85F, 0.85F};
    return node.Add<Basketball>(
        definition,
        Basketball::Parts{
            .ballRenderer = AddBall(node, "toys/hoop/ball"),
            .ballPathHit = AddPointsInFrontOf(
                node, "BallPathHit",
                {rest, {-1.7F, 3.1F}, {0.5F, 5}, {-1.6F, 5.3F}, {-1.7F, 2.3F}, {-1.7F, 2.9F}, {-1.7F, 2.6F}}),
            .ballPathMiss = AddPointsInFrontOf(
                node, "BallPathMiss",
                {rest, {-1.15F, 3.4F}, {0.6F, 4.8F}, {-1, 5}, {-0.3F, 3.2F}, {-0.9F, 3.9F}, {-0.5F, 3.8F}}),
            .ballMoveEase = BallMoveEase()});
}

} // namespace lumbrook::hub
