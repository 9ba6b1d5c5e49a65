/*
 * Builds the DJ's corner as nodes with components and returns a DJShow that refers to them. Each
 * skeleton is a chain: a renderer, the animator that takes it, and the component that takes the
 * animator. Places are offsets from the plan's booth, except for the floor, which lies at the
 * area's centre. The crabs appear in the result twice, on their own and among the animals, and
 * both lists point to the same objects.
 */
#include "game/hub/world/beach/dj_show_layout.hpp"

#include "engine/particles/particle_system.hpp"
#include "game/hub/world/beach/cat.hpp"
#include "game/hub/world/beach/crab.hpp"
#include "game/hub/world/stage/area_plan.hpp"
#include "game/hub/world/stage/stage.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

template <class Part>
Part& AddRigged(Node& node, std::string_view rig) {
    return node.Add<Part>(node.Add<SkeletonRenderer>(rig));
}

template <class Scenery, class Animator>
Scenery& AddScenery(Node& node, std::string_view rig) {
    return node.Add<Scenery>(AddRigged<Animator>(node, rig));
}

Cat& BuildCat(Node& parent, Vec2 place) {
    Node& node = stage::Stand(parent, "Cat", stage::OnGround(place));
    node.Add<SortingGroup>();
    // The skeleton sits on a child, while Cat moves and mirrors the outer node, so the notes go
    // along with the body.
    auto& animator = AddRigged<CatAnimator>(node.AddChild("Body"), "hub/cat");
    // The notes stay off on activation because Cat::StartPlaying turns them on.
    auto& notes = AddParticles(node, "Notes", "hub/dj_notes", {.order = 1, .playOnActivate = false}, {0, 1.9F, 0});
    return node.Add<Cat>(Cat::Stroll{.walkSpeed = 0.7F, .minMaxXPositions = {-2.9F, 1.9F}}, animator, notes);
}

/// It blinks once in each `period`, and then twice in quick succession.
Crab& BuildCrab(Node& parent, Vec2 place, Vec2 turningPoints, Seconds period) {
    Node& node = stage::Stand(parent, "Crab", stage::OnGround(place));
    const Seconds half = period / 2;
    // With a period of 7 the curve is at 0.9 or more from 3.49 to 3.61, which is shorter than the
    // crab's cooldown of 0.25, so it blinks once. From 6.59 to the wrap at 7 it stays up for 0.41
    // seconds, long enough for a second blink at about 6.84.
    Curve blinks = Curve::Linear({{0, 0},
                                  {half - 0.1F, 0},
                                  {half, 1},
                                  {half + 0.1F, 1},
                                  {half + 0.2F, 0},
                                  {period - 0.5F, 0},
                                  {period - 0.4F, 1},
                                  {period, 1}});
    return node.Add<Crab>(Crab::Stroll{.walkSpeed = 0.55F, .minMaxXPositions = turningPoints},
                          AddRigged<CrabAnimator>(node.AddChild("Body"), "hub/crab"), std::move(blinks));
}

} // namespace

DJShow BuildDJShow(Node& parent, const AreaPlan& plan) {
    Node& show = parent.AddChild("DJShow");
    // The plan must have a booth, since djBooth is dereferenced here.
    const Vec2 booth = *plan.djBooth;
    const auto part = [&](std::string_view name, std::string_view rig, Vec2 offset) {
        return &AddScenery<HouseSpinePart, DJBoothAnimator>(stage::Stand(show, name, stage::OnGround(booth + offset)),
                                                            rig);
    };

    Node& floor = stage::Lay(show, "DiscoFloor", {plan.centerX, 0, stage::GATHERING_Z - 0.1F});
    floor.Add<SortingGroup>(stage::RUG_ORDER);
    Cat& cat = BuildCat(show, booth + Vec2(0, 0.68F));
    // Turning points are walked in the order given, not from low to high. Measured from the booth,
    // the first crab goes to -2.4 and then -0.8, the second to 1.9 and then 0.4, so their paths
    // stay apart.
    const std::vector<Crab*> crabs{&BuildCrab(show, booth + Vec2(-1.4F, -0.75F), {-1, 0.6F}, 7),
                                   &BuildCrab(show, booth + Vec2(1.1F, -0.9F), {0.8F, -0.7F}, 8.6F)};
    std::vector<NonInteractableHouseChar*> animals{&cat};
    animals.insert(animals.end(), crabs.begin(), crabs.end());
    return {.djBoothParts = {part("Booth", "hub/dj_booth", {0, 0}),
                             part("BoothSpeaker", "hub/dj_speaker", {-1.7F, 0.05F}),
                             part("BoothSpeaker", "hub/dj_speaker", {1.7F, 0.05F})},
            .nonInteractableChars = std::move(animals),
            .crabs = crabs,
            .discoFloor = AddScenery<DiscoFloor, DiscoFloorAnimator>(floor, "hub/disco_floor"),
            .stateChangeTimeRange = {8, 15}};
}

} // namespace lumbrook::hub
