/*
 * Assembles the power-up tray: each button is a socket carrying a halo, an icon and a count badge,
 * and the four are handed to the panel from left to right, which is the order in which its Init
 * gives out the types.
 */
#include "engine/particles/particle_system.hpp"
#include "engine/ui/ui.hpp"
#include "game/claw/hud/power_ups/power_up_button.hpp"
#include "game/claw/hud/power_ups/power_up_panel.hpp"
#include "game/foundation/ui/ui_kit.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

PowerUpButton& BuildButton(ui::Parent panel, float x) {
    ui::Button& button = ui::AddButton(panel, {.sprite = "claw/hud/socket", .position = {x, 0}, .size = Vec2(160)});
    button.SetColors({.disabled = colors::WHITE});
    Node& halo = kit::AddPicture(button, "claw/hud/halo", {0, 0}, 262).GetNode();
    halo.SetName("Highlight");
    ui::Image& icon = kit::AddPicture(button, {}, {0, 0}, 146);
    AddParticles(halo, "Sparkles", "shared/reward_sparkles").GetNode().SetLocalScale(0.45f);
    ui::Text& amount = kit::AddLabel(kit::AddPicture(button, "ui/round_rose", {56, -52}, 72),
                                     {.name = "Amount", .size = {50, 54}, .fontSize = 42, .hue = kit::Hue::Rose});
    // The sparkles hang under the halo, so the halo's node alone is listed as a selection icon.
    return button.GetNode().Add<PowerUpButton>(icon, amount, std::vector{&halo});
}

} // namespace

PowerUpPanel& BuildPowerUpPanel(ui::Parent parent) {
    ui::Image& tray = ui::AddImage(parent, {.name = "PowerUpPanel",
                                            .sprite = "claw/hud/tray",
                                            .anchor = ui::Bottom.Centered(),
                                            .position = {70, 104},
                                            .size = {760, 186}});
    std::vector<PowerUpButton*> buttons;
    // Centres 186 apart leave gaps of 26 between sockets 160 wide, and the outer edges reach 359,
    // inside the tray's half width of 380.
    for (const float x : {-279.0f, -93.0f, 93.0f, 279.0f}) {
        buttons.push_back(&BuildButton(tray, x));
    }
    return tray.GetNode().Add<PowerUpPanel>(buttons);
}

} // namespace lumbrook::claw
