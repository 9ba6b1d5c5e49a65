/*
 * Builds the four home toys, each as a component on the node it is given. A plan and a rig path
 * become a definition, through `DefineJumpingToy` for the cactus and the trampoline and
 * `DefineRiggedToy` for the speaker and the treadmill, and the toy is constructed from that.
 */
#include "game/hub/toys/home/home_toys_layout.hpp"

#include "engine/particles/particle_system.hpp"
#include "game/hub/toys/base/toy_layout_kit.hpp"
#include "game/hub/toys/home/cactus.hpp"
#include "game/hub/toys/home/speaker.hpp"
#include "game/hub/toys/home/trampoline.hpp"
#include "game/hub/toys/home/treadmill.hpp"

namespace lumbrook::hub {

using namespace engine;

ToyBase& BuildCactus(Node& node) {
    const ToyPlan plan{ToyType::Cactus, {4, 2.8F}, {-1.05F, 3.75F}, {{1.15F, 0.74F}}};
    const JumpingToyDefinition definition = DefineJumpingToy(node, plan, "toys/cactus");
    Node& sprayer = node.AddChild("Sprayer", {-0.12F, 1.2F, 0});
    sprayer.SetLocalScale(0.85F);
    // `Cactus` keeps references to these parts, so they must live as long as it does. Water leaves
    // from the `Sprayer` child at each splash and from the `Spout` child when the plant squirts it
    // out again.
    return node.Add<Cactus>(
        definition, Cactus::Parts{.sitTarget = InFrontOf(node, {1.15F, 0.6F}),
                                  .cactusFaceSplashParticle = AddParticles(node, "FaceSplash", "toys/face_splash",
                                                                           {2, false}, {-0.8F, 1.9F, 0}),
                                  .cactusUnbloomSquirtTransform = node.AddChild("Spout", {-1.05F, 2.55F, 0}),
                                  .sprayerTransform = sprayer});
}

ToyBase& BuildTrampoline(Node& node) {
    const ToyPlan plan{ToyType::Trampoline, {4.6F, 2.6F}, {-1.9F, 3.2F}, {{0, 0.72F}}};
    return node.Add<Trampoline>(DefineJumpingToy(node, plan, "toys/trampoline", {2, 2.6F}), InFrontOf(node, {0, 0.6F}));
}

ToyBase& BuildSpeaker(Node& node) {
    const ToyPlan plan{ToyType::Speaker, {4.8F, 3.2F}, {1.25F, 3.2F}, {{1.25F, 0.12F}}};
    return node.Add<Speaker>(DefineRiggedToy(node, plan, "toys/speaker"));
}

ToyBase& BuildTreadmill(Node& node) {
    const ToyPlan plan{ToyType::Treadmill, {4.6F, 2.8F}, {-1.6F, 3.5F}, {{-0.25F, 0.78F}}, true};
    return node.Add<Treadmill>(DefineRiggedToy(node, plan, "toys/treadmill"));
}

} // namespace lumbrook::hub
