/*
 * Builds the four beach toys on nodes that are already placed. A builder turns a plan into a
 * definition, adds the child nodes its toy needs, such as targets, path points, splashes or a
 * ball, and then attaches the toy component, handing those nodes to its constructor. Paths list a
 * start point followed by groups of three: a waypoint and its two control points.
 */
#include "game/hub/toys/beach/beach_toys_layout.hpp"

#include "engine/render/renderers/sprite_renderer.hpp"
#include "game/foundation/effects/water_squirt_fx.hpp"
#include "game/hub/toys/base/toy_layout_kit.hpp"
#include "game/hub/toys/beach/flower_pool.hpp"
#include "game/hub/toys/beach/hammock.hpp"
#include "game/hub/toys/beach/slide.hpp"
#include "game/hub/toys/beach/volleyball_court.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// `side` is -1 for the left player and 1 for the right one. The ball waits at the hitter's and flies to the other.
std::vector<Node*> AddCourtPath(Node& court, const char* name, float side) {
    // For the left player, side -1, the ball rests at (-1.6, 1.35), lands at (1.6, 1.35) and bends
    // towards the control points (-1.2, 4.9) and (1.9, 4.9). The right player's path is the mirror
    // image.
    const Vec2 rest{1.6F * side, 1.35F};
    return AddPointsInFrontOf(court, name, {rest, {-rest.x, rest.y}, {1.2F * side, 4.9F}, {-1.9F * side, 4.9F}});
}

} // namespace

ToyBase& BuildHammock(Node& node) {
    const ToyPlan plan{ToyType::Hammock, {4.8F, 3}, {-2.8F, 4.4F}, {{0, 0.98F}}};
    // The sit target is 0.22 lower than the point in the plan, so the character sinks a little
    // when it settles to rest.
    return node.Add<Hammock>(DefineJumpingToy(node, plan, "toys/hammock", {1.6F, 2.1F}),
                             AddPointInFrontOf(node, "SitTarget", {0, 0.76F}));
}

ToyBase& BuildSlide(Node& node) {
    // Shared by the seat, the start of the run and the end of the slide, so that a round ends
    // where the next begins.
    const Vec2 foot{-2.5F, -0.25F};
    const ToyDefinition definition = DefineToy(node, {ToyType::Slide, {5.4F, 3.2F}, {-1.7F, 3.3F}, {foot}});
    AddSprite(VisualOf(definition), "Picture", {.sprite = "toys/slide/slide"});
    const Vec2 ladder{2.2F, -0.2F};
    std::vector<Node*> run = AddPointsInFrontOf(node, "RunPath", {foot, ladder, {-1.2F, -0.6F}, {1, -0.6F}});
    // Ten points: the ladder as the start, then three stretches of three. They lead to the deck at
    // (0.8, 2.4), down to (-2, 0.5) and out to the foot.
    std::vector<Node*> leapAndSlide = AddPointsInFrontOf(node, "SlidePath",
                                                         {ladder,
                                                          {0.8F, 2.4F},
                                                          {2.5F, 2.2F},
                                                          {1.7F, 3.3F}, // up to the deck
                                                          {-2, 0.5F},
                                                          {-0.25F, 2.4F},
                                                          {-0.65F, 0.6F}, // down the chute
                                                          foot,
                                                          {-2.5F, 0.5F},
                                                          {-2.6F, 0.2F}});
    return node.Add<Slide>(definition, std::move(run), std::move(leapAndSlide));
}

ToyBase& BuildFlowerPool(Node& node) {
    const ToyPlan plan{ToyType::FlowerPool, {4.8F, 2.6F}, {-1.9F, 2.6F}, {{0, 0.38F}}};
    const JumpingToyDefinition definition = DefineJumpingToy(node, plan, "toys/pool");
    std::vector<WaterSquirtFX*> splashes;
    // The order matters, as the pool plays these in turn: left, right, middle, then left again.
    for (const Vec2 place : {Vec2(-0.85F, 0.42F), Vec2(0.85F, 0.42F), Vec2(0, 0.55F)}) {
        splashes.push_back(&node.AddChild("Splash", {place, 0}).Add<WaterSquirtFX>());
    }
    return node.Add<FlowerPool>(definition, FlowerPool::WaterSplashFXManager(std::move(splashes)));
}

ToyBase& BuildVolleyballCourt(Node& node) {
    const ToyPlan plan{ToyType::Volleyball, {7.2F, 3}, {-3, 3.3F}, {{-2.3F, 0.05F}, {2.3F, 0.05F}}};
    const RiggedToyDefinition definition = DefineRiggedToy(node, plan, "toys/court");
    // Designated initializers have to keep the order in which Parts declares its members.
    return node.Add<VolleyballCourt>(
        definition, VolleyballCourt::Parts{.ballRenderer = AddBall(node, "toys/court/ball"),
                                           .ballPointLeft = AddPointInFrontOf(node, "BallPointLeft", {-1.6F, 3.8F}),
                                           .ballPointRight = AddPointInFrontOf(node, "BallPointRight", {1.6F, 3.8F}),
                                           .ballPathLeft = AddCourtPath(node, "BallPathLeft", -1),
                                           .ballPathRight = AddCourtPath(node, "BallPathRight", 1),
                                           .ballMoveEase = BallMoveEase()});
}

} // namespace lumbrook::hub
