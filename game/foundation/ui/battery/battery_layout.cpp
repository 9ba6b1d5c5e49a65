/*
 * Builds the battery's node tree and hands its parts to a Battery component. The root is the size
 * of the dial, and a hull anchored at its middle carries the flash, the body, the row of bars and
 * the sparks. Since these hang on the hull, they follow when the resizer changes its width. The
 * result shows no bars until Battery::Init has run.
 */
#include "game/foundation/ui/battery/battery_layout.hpp"

#include "engine/skeleton/skeleton_renderer.hpp"
#include "game/foundation/ui/fitting/layout_group_resizer.hpp"
#include "game/foundation/ui/ui_kit.hpp"

namespace lumbrook {
namespace {

using namespace engine;

constexpr Vec2 DIAL_SIZE{192, 192};
// The width is a starting value; activating a module replaces it with that module's
// InitialBarLength.
constexpr Vec2 BODY_SIZE{RegularBatteryModule::DEFAULT_BAR_LENGTH, 150};

// Negative margins let the picture reach beyond its parent, as the glow and the outline do.
ui::Image& AddCover(ui::Parent parent, std::string_view name, Sprite sprite, ui::Edges margin = {}) {
    return ui::AddImage(
        parent,
        {.name = name, .sprite = std::move(sprite), .anchor = ui::Fill, .margin = margin, .blocksTouches = false});
}

// Serves both as the first pictures and as the look given to Battery, so activating the regular
// type changes neither picture. A further BatteryType needs a look in the definition too, or Init
// throws.
BatteryTypeData RegularLook() {
    return {.name = ToString(BatteryType::Regular),
            .batteryType = BatteryType::Regular,
            .barIcon = "ui/battery_bar",
            .batterySprite = "ui/battery_body",
            .buttonBackground = "ui/battery_dial"};
}

ui::Image& BuildRing(ui::Image& dial) {
    ui::Image& ring = AddCover(dial, "EnergyProgress", "ui/battery_ring");
    ring.SetFillMethod(FillMethod::Clockwise);
    ring.SetFillAmount(0);
    kit::AddPicture(dial, "icons/energy", {0, 0}, 104);
    return ring;
}

// Anchors are fractions of the body, so the sparks spread out as it widens: 0.35 lies 140 from the
// left edge at a width of 400. The spark on the lower edge is turned by 174 degrees, nearly upside
// down.
std::vector<SkeletonRenderer*> BuildSparks(ui::Image& body) {
    std::vector<SkeletonRenderer*> sparks;
    for (const auto& [anchor, angle] : {std::pair(Vec2(0.35f, 0.92f), 6.0f), std::pair(Vec2(0.62f, 0.08f), 174.0f),
                                        std::pair(Vec2(0.86f, 0.88f), -18.0f)}) {
        sparks.push_back(&kit::AddFigure(body, {.name = "Spark", .rig = "ui/spark", .anchor = {anchor}}));
        sparks.back()->GetNode().SetLocalAngle(angle);
    }
    return sparks;
}

} // namespace

Battery& BuildBattery(ui::Parent parent, ui::Anchor anchor, Vec2 position, float minAlpha) {
    Node& node =
        ui::AddRect(parent, {.name = "Battery", .anchor = anchor.Centered(), .position = position, .size = DIAL_SIZE})
            .GetNode();
    // With its pivot on the left edge, the hull starts at the dial's middle and a change of width
    // moves its right end alone.
    ui::RectTransform& hull =
        ui::AddRect(node, {.name = "Hull", .anchor = ui::Center.WithPivot({0, 0.5f}), .size = BODY_SIZE});

    Node& fx = ui::AddRect(hull, {.name = "Flash", .anchor = ui::Fill}).GetNode();
    ui::Image& glow = AddCover(fx, "Glow", "ui/battery_glow", {-30, -35, -25, -35});
    ui::Image& outline = AddCover(fx, "Outline", "ui/battery_outline", {0, -6, -6, -6});

    // The pictures come with the battery's type; these show until it has one.
    const BatteryTypeData regular = RegularLook();
    ui::Image& dial = AddCover(node, "Dial", regular.buttonBackground);
    ui::Image& body = AddCover(hull, "Body", regular.batterySprite);
    // The dial reaches 96 over the body, half of its 192, so a left padding of 92 starts the bars
    // about at its rim.
    ui::LinearLayout& row =
        ui::AddRow(body, {.name = "Bars", .anchor = ui::Fill, .padding = {92, 0, 45, 0}, .align = ui::Left});
    auto& resizer = node.Add<LayoutGroupResizer>(hull, row, true);

    // The outline's corner is taken from the layout above, so FlashGlow restores the margin set
    // there instead of the default. An anchor at exactly 0.5 counts as left.
    return node.Add<Battery>(
        Battery::Definition{.batteryImage = &body,
                            .buttonBackground = &dial,
                            .energyProgress = &BuildRing(dial),
                            .layoutGroup = &row,
                            .layoutGroupResizer = &resizer,
                            .batteryTypeData = {regular},
                            .fxParent = &fx,
                            .glowFX = &glow,
                            .outlineFX = &outline,
                            .regularBatteryOutline = outline.GetRect().OffsetMax(),
                            .electricFX = BuildSparks(body),
                            .placementOnScreen = anchor.min.x > 0.5f ? Directions::Right : Directions::Left,
                            .minAlpha = minAlpha});
}

} // namespace lumbrook
