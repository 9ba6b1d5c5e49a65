/*
 * Builds the claw's node tree and hands its parts to a BasicClawAnimator. The pivot carries the
 * arms, the head, the sparks and the pipe's lower end, so they follow it, while the pipe's top
 * hangs from the claw node and does not. The Definition must be filled before the animator is
 * added, because the constructor poses the arms and lays the pipe from it.
 */
#include "game/foundation/animation/claw/basic_claw_layout.hpp"

#include "engine/render/renderers/line_renderer.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "game/foundation/animation/sprite_sheet_animation.hpp"

namespace lumbrook {
namespace {

using namespace engine;

// The arm parts take ARMS + 0 to ARMS + 2, that is 1 to 3, so HEAD has to be 4 to stay above them.
enum Order { PIPE, ARMS, HEAD = ARMS + 3, SPARKS };

constexpr Vec2 SHOULDER{0.3f, -0.3f};
constexpr float PIPE_WIDTH = 0.2f;
constexpr float PIPE_TOP = 14;

// Appends its sprites from the top down. SetSkin matches sprites by index, so the order left arm,
// right arm, head must agree with the skin's.
BasicClawAnimator::AnimatableClaw BuildArm(Node& pivot, Directions side, std::vector<SpriteRenderer*>& sprites) {
    constexpr std::array PART_NAMES{"Upper", "Middle", "Lower"};
    const bool isRight = side == Directions::Right;
    std::array<Node*, 3> parts{};
    Node* parent = &pivot;
    Vec3 joint{isRight ? SHOULDER.x : -SHOULDER.x, SHOULDER.y, 0};
    for (std::size_t part = 0; part < parts.size(); ++part) {
        SpriteRenderer& sprite = AddSprite(*parent, ToString(side) + PART_NAMES.at(part),
                                           {.order = ARMS + static_cast<int>(part), .flipX = isRight}, joint);
        sprites.push_back(&sprite);
        parent = parts.at(part) = &sprite.GetNode();
        // Local to the part just made: the middle part sits 0.62 below the upper one.
        joint = {0, -BASIC_CLAW_SEGMENT_LENGTHS.at(part), 0};
    }
    return {.direction = side, .upperPart = parts[0], .middlePart = parts[1], .lowerPart = parts[2]};
}

SpriteSheetAnimation& BuildSpark(Node& pivot, Vec3 position, float speed) {
    Node& node = pivot.AddChild("Spark", position);
    // Hidden until the exhausted animation activates it, and again once its sequence completes.
    node.SetActive(false);
    auto& spark = node.Add<SpriteSheetAnimation>(
        SpriteSheetAnimation::Definition{.sheet = "effects/electric",
                                         .cellSize = {4, 2},
                                         .updateMode = SpriteSheetUpdateModes::MonoUpdate,
                                         .animationSpeed = speed,
                                         .onCompleteAction = SpriteSheetActions::Deactivate});
    spark.GetRenderer().SetSortingOrder(SPARKS);
    return spark;
}

} // namespace

BasicClawAnimator& BuildBasicClaw(Node& parent, std::string_view keyframes, int sortingOrder) {
    Node& claw = parent.AddChild("Claw");
    auto& group = claw.Add<SortingGroup>(sortingOrder);
    Node& pivot = claw.AddChild("Pivot");

    BasicClawAnimator::Definition parts{.sortingGroup = &group, .pivot = &pivot};
    parts.leftClaw = BuildArm(pivot, Directions::Left, parts.sprites);
    parts.rightClaw = BuildArm(pivot, Directions::Right, parts.sprites);
    parts.sprites.push_back(&AddSprite(pivot, "Head", {.order = HEAD}));
    parts.pipeRenderer = &claw.AddChild("Pipe").Add<LineRenderer>(
        RibbonStyle{.startWidth = PIPE_WIDTH, .endWidth = PIPE_WIDTH, .tileLength = 2 * PIPE_WIDTH, .order = PIPE});
    parts.pipePoints = {&pivot.AddChild("PipeEnd", {0, 0.6f, 0}), &claw.AddChild("PipeTop", {0, PIPE_TOP, 0})};
    // UpdatePipePosition moves only points the renderer already has, so without these two no pipe
    // would be laid.
    parts.pipeRenderer->SetPoints(std::vector<Vec3>(parts.pipePoints.size()));
    parts.electricFX = {&BuildSpark(pivot, {0, 0.2f, 0}, 9), &BuildSpark(pivot, {-0.7f, -0.7f, 0}, 12),
                        &BuildSpark(pivot, {0.7f, -0.9f, 0}, 10)};
    parts.keyframes = LoadContent<ClawKeyframes<ClawAnimationData>>(keyframes);
    return claw.Add<BasicClawAnimator>(parts);
}

} // namespace lumbrook
