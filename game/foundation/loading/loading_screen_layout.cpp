/*
 * Builds the loading screen: a canvas with a hidden root, on it the background, the dot pattern
 * and a layout each for hubs and the claw machine, and the TransitionController that runs them.
 * The helpers turn portraits and stage sprites into frame lists, and AREA_COLORS supplies two
 * pairs of colours for an area. The frame lists are only stored in the controller's looks; the
 * picture nodes for them come from a layout's pool when a look is applied.
 */
#include "game/foundation/loading/loading_screen_layout.hpp"

#include "game/foundation/animation/basic_object_animator.hpp"
#include "game/foundation/loading/layout_base.hpp"
#include "game/foundation/loading/transition_controller.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/foundation/ui/ui_kit.hpp"

#include <array>

namespace lumbrook {
namespace {

using namespace engine;

struct AreaColors {
    HubAreaType area;
    std::uint32_t hubTop;
    std::uint32_t hubBottom;
    std::uint32_t clawTop;
    std::uint32_t clawBottom;
};

// Each row yields one hub look and one claw look. An area without a row gets no pictures and keeps
// the last colours, as ChooseLayout finds nothing for it.
constexpr std::array<AreaColors, 3> AREA_COLORS{{
    {HubAreaType::Home, 0xc9b2fa, 0xffd3e6, 0xffb0d2, 0xb9a2f5},
    {HubAreaType::Yard, 0x9fdcfb, 0xcdf5a8, 0xffe9a0, 0x8fdfa8},
    {HubAreaType::Beach, 0x7fdcf0, 0xffe9b8, 0xffdcf0, 0x6fd6f0},
}};

// Matches LayoutBase::MAX_STEPS: the lit count runs from 1 to 4, so a fifth dot would never light.
constexpr int DOT_COUNT = 4;
constexpr Seconds BOUNCE_TIME = 0.3f;

/// A sprite with its pivot at `position`.
ElementFrameData Frame(const std::string& name, Vec2 position, float scale, float rotation = 0) {
    const Sprite sprite(name);
    // An element is placed by its middle, so the offset from pivot to middle is scaled and rotated
    // to hold the pivot still while the picture leans. Bounds from (-50, 0) to (50, 200) at scale
    // 2 give a middle of (0, 200), which is added to `position` as it is when there is no
    // rotation.
    const Vec2 middle = (sprite.Min() + sprite.Max()) / 2.0f * scale;
    return {sprite, position + Rotated(middle, rotation), sprite.Size() * scale, rotation};
}

/// Two frames, leaning one way and then the other; the second is `hop` higher.
LoadingScreenElementData Rocking(const std::string& name, Vec2 position, float scale, float lean, float hop = 0) {
    // A lean of 7 and a hop of 40 from y -190 give 7 degrees at -190, then -7 degrees at -150.
    return {name, {Frame(name, position, scale, lean), Frame(name, position + Vec2(0, hop), scale, -lean)}};
}

/// One frame that stays.
LoadingScreenElementData Still(const std::string& name, Vec2 position) {
    return {name, {Frame(name, position, 1)}};
}

// Ranks 0 to 2 are used below, so an area in AREA_COLORS needs at least three character types.
std::string Portrait(HubAreaType area, std::size_t rank, std::string_view stage) {
    return fmt::format("portraits/{}_{}", CharactersData::Of(area).CharacterTypes().at(rank), stage);
}

std::vector<LoadingScreenElementData> HubPictures(HubAreaType area) {
    // List order is drawing order, back to front: Frame leaves setLayerToBack false, so a frame
    // being shown puts its picture last among its siblings. The stage has one frame, is not moved
    // again and stays behind the others.
    return {Still(fmt::format("loading/{}_stage", area), {0, -190}),
            Rocking(Portrait(area, 1, "adult"), {-340, -190}, 1.8f, 7, 40),
            Rocking(Portrait(area, 0, "blob"), {330, -200}, 2.1f, -8, 70),
            Rocking(Portrait(area, 0, "adult"), {0, -250}, 2.3f, -5)};
}

std::vector<LoadingScreenElementData> ClawPictures(HubAreaType area) {
    const std::string claw = fmt::format("loading/{}_claw", area);
    // The claw has its own two frames because it swings sideways, from x -50 to 50, while Rocking
    // only lifts its second frame by the hop.
    return {Still(fmt::format("loading/{}_machine", area), {0, -380}),
            Rocking(Portrait(area, 1, "capsule"), {-190, -130}, 1.35f, 12),
            Rocking(Portrait(area, 2, "capsule"), {190, -130}, 1.35f, -10),
            Rocking(Portrait(area, 0, "capsule"), {0, -130}, 1.45f, 4, 24),
            {claw, {Frame(claw, {-50, 440}, 1.25f, -5), Frame(claw, {50, 440}, 1.25f, 5)}},
            Rocking(Portrait(area, 0, "adult"), {-580, -380}, 1.9f, 5, 40),
            Rocking(Portrait(area, 1, "blob"), {560, -380}, 2, -8, 60)};
}

template <std::derived_from<LayoutBase> T>
T& BuildLayout(Node& screen, std::string_view name) {
    Node& node = ui::AddRect(screen, {.name = name}).GetNode();
    ui::Text& caption = kit::AddLabel(
        node, {.name = "Caption", .text = "Loading", .position = {0, -560}, .fontSize = 128, .hue = kit::Hue::Lilac});
    std::vector<Renderer*> dots;
    // The dots sit at x 290, 344, 398 and 452, in the order in which ShowDots lights them.
    for (int index = 0; index < DOT_COUNT; ++index) {
        dots.push_back(&kit::AddPicture(node, "ui/dot", {290 + 54 * index, -592}, 44));
    }
    // The pictures step only between the fades, which a quick load leaves no time for; this keeps them alive anyway.
    node.Add<BasicObjectAnimator>(BasicObjectAnimator::Definition{
        .animations = {{BasicObjectAnimator::ActionType::Scale, {0.985f, 1.03f, 1}, BOUNCE_TIME, Ease::InOutSine}}});
    // Added last, as it needs the finished caption and dots. Its pool puts the pictures under this
    // same node, beside them.
    return node.Add<T>(caption, dots);
}

} // namespace

void BuildLoadingScreen(Node& parent) {
    ui::Canvas& canvas =
        ui::AddCanvas(parent, {.name = "Transition", .order = LOADING_SCREEN_ORDER, .reference = REFERENCE_RESOLUTION});
    Node& root = ui::AddRect(canvas, {.name = "LoadingScreen", .anchor = ui::Fill}).GetNode();
    // ScreenVisible reads this flag; were the root active from the start, SceneLoader would drop
    // every request.
    root.SetActive(false);

    // Braced initialisers run in order, so the children are added background first, then the
    // pattern, then the layouts in front.
    TransitionController::Definition screen{
        .root = &root,
        .fade = &ui::AddImage(root, {.name = "Fade", .anchor = ui::Fill}),
        .dots = &ui::AddImage(
            root, {.name = "Dots", .sprite = "loading/dots", .anchor = ui::Fill, .mode = SpriteMode::Tiled}),
        .hubLayout = &BuildLayout<HubLayout>(root, "HubLayout"),
        .clawLayout = &BuildLayout<ClawLayout>(root, "ClawLayout")};
    for (const auto& [area, hubTop, hubBottom, clawTop, clawBottom] : AREA_COLORS) {
        screen.loadingScreenHomeDataList.push_back(
            {area, Color::Hex(hubTop), Color::Hex(hubBottom), HubPictures(area)});
        screen.loadingScreenClawDataList.push_back(
            {area, Color::Hex(clawTop), Color::Hex(clawBottom), ClawPictures(area)});
    }
    // Kept on the canvas node, as the controller itself switches `root` on and off.
    canvas.GetNode().Add<TransitionController>(std::move(screen));
}

} // namespace lumbrook
