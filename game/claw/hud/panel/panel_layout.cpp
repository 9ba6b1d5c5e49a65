/*
 * Builds the cabinet's images under one full-height rectangle and hands pointers to them over in
 * the parts. Each trimmed piece is a gradient with a sprite laid over it, and the strings of
 * lights hang from the gradients. The extras start disabled, with one set for each area. The order
 * in which borders and extras are pushed matters, since skins are matched to them by position.
 */
#include "game/claw/hud/panel/panel_layout.hpp"
#include "engine/ui/ui.hpp"
#include "game/claw/hud/panel/chaser_lights.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr float CONSOLE_HEIGHT = 250;
constexpr float PILLAR_WIDTH = 96;
constexpr float MARQUEE_HEIGHT = 76;
constexpr float AWNING_HEIGHT = 80;
/// How far the cabinet goes on beyond its pillars, for screens that are wider than the machine.
constexpr float OVERHANG = 900;

// The gradient is the parent and the trim fills it, so placing the gradient places both. Neither
// takes touches; a caller that wants them blocked turns that on for the gradient.
UIManager::PanelImagePair AddPair(ui::Parent panel, const ui::RectDefinition& place, SpriteMode mode) {
    ui::Image& gradient = ui::AddImage(panel, {.name = place.name,
                                               .anchor = place.anchor,
                                               .position = place.position,
                                               .size = place.size,
                                               .margin = place.margin,
                                               .blocksTouches = false});
    return {&ui::AddImage(gradient, {.name = "Trim", .anchor = ui::Fill, .mode = mode, .blocksTouches = false}),
            &gradient};
}

// Stays disabled until a skin gives it a sprite, so that no bare image shows.
ui::Image* AddExtra(ui::Parent holder, const ui::ImageDefinition& definition) {
    ui::Image& extra = ui::AddImage(holder, definition);
    extra.SetBlocksTouches(false);
    extra.SetEnabled(false);
    return &extra;
}

/// Every area dresses its cabinet with an awning under the marquee and an ornament on each pillar.
UIManager::PanelGraphicsData AddExtras(ui::Parent panel, HubAreaType area) {
    const std::string name = fmt::format("{}Extras", area);
    Node& holder = ui::AddRect(panel, {.name = name, .anchor = ui::Fill}).GetNode();
    UIManager::PanelGraphicsData extras{.name = name, .type = area, .parent = &holder};
    // The awning comes first, then the left ornament and the right one; a skin's extras have to be
    // listed in the same order. At 6 - 76 = -70 it tucks 6 units under the marquee's lower edge.
    extras.graphics.push_back(AddExtra(holder, {.name = "Awning",
                                                .anchor = ui::TopEdge,
                                                .position = {0, 6 - MARQUEE_HEIGHT},
                                                .size = {0, AWNING_HEIGHT},
                                                .margin = {-OVERHANG, 0},
                                                .mode = SpriteMode::Tiled}));
    for (const float side : {-1.0f, 1.0f}) {
        // The offset is mirrored by the side: 62 to the right of the left corner, and 62 to the
        // left of the right one.
        extras.graphics.push_back(AddExtra(holder, {.name = "Ornament",
                                                    .anchor = (side < 0 ? ui::BottomLeft : ui::BottomRight).Centered(),
                                                    .position = {-side * 62, 800},
                                                    .size = {200, 310},
                                                    .keepsAspect = true}));
    }
    return extras;
}

void AddLights(ui::Parent parent, const ui::RectDefinition& place, float speed) {
    ui::AddRect(parent, place).GetNode().Add<ChaserLights>(82.0f, speed);
}

/// `side` is -1 on the left and 1 on the right.
UIManager::PanelImagePair AddPillar(ui::Parent panel, float side) {
    // The pivot is on the pillar's inner edge, which lies 96 units inside the panel. The other 900
    // of its 996 units therefore stick out beyond the panel, whatever the panel's width.
    const ui::Anchor edge = (side < 0 ? ui::LeftEdge : ui::RightEdge).WithPivot({side < 0 ? 1 : 0, 0.5f});
    const auto pillar = AddPair(panel,
                                {.name = "Pillar",
                                 .anchor = edge,
                                 .position = {-side * PILLAR_WIDTH, 0},
                                 .size = {PILLAR_WIDTH + OVERHANG, 0},
                                 .margin = {0, -30}},
                                SpriteMode::Sliced);
    // Anchored to the inner edge, since the middle of the whole pillar lies far out in the
    // overhang. The rectangle has to stay taller than its 108 units of width, or ChaserLights
    // would lay the bulbs out sideways. The speed is 5 on the left and -5 on the right, so the two
    // lights run in opposite directions.
    AddLights(*pillar.gradient,
              {.name = "Lights",
               .anchor = side < 0 ? ui::RightEdge : ui::LeftEdge,
               .size = {PILLAR_WIDTH + 12, 0},
               .margin = {0, 170, 0, CONSOLE_HEIGHT + 40}},
              -5 * side);
    return pillar;
}

} // namespace

void BuildMachinePanel(ui::Parent canvas, UIManager::Parts& parts) {
    // No width is given here, as it depends on the machine and the camera. The pieces are anchored
    // to the panel's edges and so follow when it is set.
    ui::RectTransform& rect = ui::AddRect(canvas, {.name = "MachinePanel", .anchor = ui::FullHeight});
    Node& panel = rect.GetNode();
    parts.panel = &rect;
    // The left pillar has to stay first, because the first border is the one that gets the LB
    // colours. A braced list is evaluated from left to right, so the pillars are also created in
    // this order.
    parts.panelBorderImages = {AddPillar(panel, -1), AddPillar(panel, 1)};

    // Raised by 30 and made 30 taller, so 76 units remain below the panel's top edge.
    const auto marquee = AddPair(panel,
                                 {.name = "Marquee",
                                  .anchor = ui::TopEdge,
                                  .position = {0, 30},
                                  .size = {0, MARQUEE_HEIGHT + 30},
                                  .margin = {-OVERHANG, 0}},
                                 SpriteMode::Sliced);
    parts.panelBorderImages.push_back(marquee);
    AddLights(*marquee.gradient,
              {.name = "Lights", .anchor = ui::BottomEdge, .position = {0, 10}, .size = {0, MARQUEE_HEIGHT - 10}}, 6);

    parts.panelImage = AddPair(
        panel, {.name = "Console", .anchor = ui::BottomEdge, .size = {0, CONSOLE_HEIGHT}, .margin = {-OVERHANG, 0}},
        SpriteMode::Tiled);
    // A finger that misses a button must not send the claw off.
    parts.panelImage.gradient->SetBlocksTouches(true);
    // Runs against the marquee's lights, which have a speed of 6.
    AddLights(*parts.panelImage.gradient, {.name = "Lights", .anchor = ui::TopEdge, .size = {0, 52}}, -6);

    for (const HubAreaType area : ValuesOf<HubAreaType>()) {
        parts.panelGraphicsData.push_back(AddExtras(panel, area));
    }
}

} // namespace lumbrook::claw
