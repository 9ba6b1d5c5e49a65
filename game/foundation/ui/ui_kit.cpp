/*
 * Builds the pieces that the game's interfaces share, each from a small definition and added under
 * the given parent. Dependent sizes are worked out from one number: outlines from the font size,
 * icons from the button's height. Both button shapes pass through AddButtonLook, and the header's
 * templates then add a behaviour to the node of the button they get back. No state is kept between
 * calls.
 */
#include "game/foundation/ui/ui_kit.hpp"

#include "engine/core/strings.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "game/foundation/ui/fitting/canvas_helper.hpp"
#include "game/foundation/utils/sorting_layers.hpp"

#include <array>

namespace lumbrook::kit {
namespace {

using namespace engine;

/// The palette's outline shades, by `Hue`.
constexpr std::array<std::uint32_t, 9> LINE_COLORS{0xb8407c, 0xb02a48, 0xc4601c, 0xc47d1a, 0x338a4e,
                                                   0x268589, 0x3579bd, 0x6950b8, 0x777ea8};

// As shares of a label's font size and of a button's height.
constexpr float OUTLINE_WIDTH = 0.1f;
constexpr float ICON_SIDE = 0.62f;
constexpr float ICON_LIFT = 0.015f;

/// Enough to reach the screen's corners from inside a safe area.
constexpr float FADE_OVERHANG = 1200;

ui::Button& AddButtonLook(ui::Parent parent, std::string_view shape, const ButtonDefinition& definition) {
    ui::Button& button =
        ui::AddButton(parent, {.name = definition.name,
                               .sprite = fmt::format("ui/{}_{}", shape, ToLower(NameOf(definition.hue))),
                               .anchor = definition.anchor.Centered(),
                               .position = definition.position,
                               .size = definition.size});
    if (definition.icon) {
        // The height is read from the finished button and not from the definition, where it may be
        // left at 0. A button 200 high gets an icon 124 across, lifted by 3.
        const float height = button.GetRect().Height();
        AddPicture(button, definition.icon, {0, height * ICON_LIFT}, height * ICON_SIDE).GetNode().SetName("Icon");
    }
    return button;
}

} // namespace

InterfaceCanvas AddInterfaceCanvas(Node& parent, Camera& camera, std::string_view name) {
    ui::Canvas& canvas = ui::AddCanvas(
        parent, {.name = name, .mode = ui::RenderMode::Camera, .camera = &camera, .reference = REFERENCE_RESOLUTION});
    canvas.SetSortingLayer(INTERFACE_SORTING_LAYER);
    ui::RectTransform& safeArea = ui::AddRect(canvas, {.name = "SafeArea", .anchor = ui::Fill});
    // The fitting definition refers to the camera and to this canvas's scaler and helper, so they
    // must live as long as whoever uses it.
    return {canvas,
            safeArea,
            {.mainCamera = &camera,
             .scalers = {canvas.GetNode().Get<ui::CanvasScaler>()},
             .safeAreaHelpers = {&safeArea.GetNode().Add<CanvasHelper>(&safeArea)}}};
}

ui::Image& AddTransparentFade(ui::Parent parent) {
    // The negative margin pushes each edge 1200 beyond the parent. The veil starts both clear and
    // inactive, so it must be activated and given some alpha before it darkens anything.
    ui::Image& fade = ui::AddImage(
        parent, {.name = "TransparentFade", .anchor = ui::Fill, .margin = -FADE_OVERHANG, .color = DUSK.WithAlpha(0)});
    fade.GetNode().SetActive(false);
    return fade;
}

ui::Text& AddLabel(ui::Parent parent, const LabelDefinition& definition) {
    TextOutline outline;
    if (definition.hue) {
        // The hue's number is the index into LINE_COLORS, so a new hue needs its shade at the same
        // position; past the end, at() throws. A font size of 112 gets an outline 11.2 wide.
        outline = {definition.fontSize * OUTLINE_WIDTH,
                   Color::Hex(LINE_COLORS.at(static_cast<std::size_t>(*definition.hue)))};
    }
    // With a width to fit, text may shrink to half its size, from 72 to 36 for instance. Without
    // one there is nothing to fit, and the minimum is 0.
    return ui::AddText(parent, {.name = definition.name,
                                .text = definition.text,
                                .anchor = definition.anchor,
                                .position = definition.position,
                                .size = definition.size,
                                .margin = definition.margin,
                                .flex = definition.flex,
                                .fontSize = definition.fontSize,
                                .minFontSize = definition.size.x > 0 ? definition.fontSize / 2 : 0,
                                .color = definition.hue ? colors::WHITE : INK,
                                .outline = outline,
                                .wraps = false});
}

// Touches pass through, which matters for icons: a picture lying on a button would otherwise take
// the presses meant for it.
ui::Image& AddPicture(ui::Parent parent, Sprite sprite, Vec2 position, float side) {
    return ui::AddImage(parent, {.name = "Picture",
                                 .sprite = std::move(sprite),
                                 .position = position,
                                 .size = Vec2(side),
                                 .keepsAspect = true,
                                 .blocksTouches = false});
}

SkeletonRenderer& AddFigure(ui::Parent parent, const FigureDefinition& definition) {
    Node& node =
        ui::AddRect(parent, {.name = definition.name, .anchor = definition.anchor, .position = definition.position})
            .GetNode();
    // The rect is given no size, so the figure's size on screen comes from its rig and this scale.
    node.SetLocalScale(definition.scale);
    // The names are copied into strings, so the views in the definition need to last only for this
    // call.
    return node.Add<SkeletonRenderer>(SkeletonRenderer::Definition{.rig = std::string(definition.rig),
                                                                   .skin = std::string(definition.skin),
                                                                   .animation = std::string(definition.animation),
                                                                   .onCanvas = true});
}

// The shape begins the sprite's name and the hue in lower case ends it: a green one uses
// "ui/round_green". Each hue asked of a shape therefore needs its own sprite.
ui::Button& AddRoundButtonLook(ui::Parent parent, const ButtonDefinition& definition) {
    return AddButtonLook(parent, "round", definition);
}

// AddPillButton calls this and returns the behaviour that it adds, not this button.
ui::Button& AddPillButtonLook(ui::Parent parent, const ButtonDefinition& definition) {
    return AddButtonLook(parent, "pill", definition);
}

} // namespace lumbrook::kit
