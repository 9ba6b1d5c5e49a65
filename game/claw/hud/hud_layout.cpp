/*
 * Builds the claw game's interface under one canvas and hands the pieces to the UIManager.
 * BuildHud works in a fixed order, because the order of children decides what is drawn over what,
 * and because the managers take pointers to parts that must exist by then. The machine panel, the
 * inventory, the power-ups and the popups come from their own builders. The parts struct gathers
 * pointers along the way and goes to the UIManager at the end.
 */
#include "game/claw/hud/hud_layout.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/renderers/trail_renderer.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui.hpp"
#include "game/claw/hud/inventory/inventory_button.hpp"
#include "game/claw/hud/inventory/inventory_layout.hpp"
#include "game/claw/hud/panel/panel_layout.hpp"
#include "game/claw/hud/power_ups/power_up_panel.hpp"
#include "game/claw/hud/ui_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/character_skins_config.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/foundation/ui/bars/bars_layout.hpp"
#include "game/foundation/ui/battery/battery_layout.hpp"
#include "game/foundation/ui/hints/hint_ui.hpp"
#include "game/foundation/ui/popups/energy_ad_popup.hpp"
#include "game/foundation/ui/popups/popups_layout.hpp"
#include "game/foundation/ui/ui_kit.hpp"
#include "game/foundation/utils/sorting_layers.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr float FADED_ALPHA = 0.3f;
constexpr float POPUP_SCALE = 1.7f;
constexpr Seconds SUN_TURN_TIME = 14;

UIButton& AddMoveButton(ui::Parent parent, ButtonType type, float x) {
    auto& button = kit::AddRoundButton<UIButton>(parent,
                                                 {.name = NameOf(type),
                                                  .hue = kit::Hue::Sky,
                                                  .icon = "ui/icon_arrow",
                                                  .anchor = ui::BottomLeft,
                                                  .position = {x, 146},
                                                  .size = Vec2(260)},
                                                 type);
    // One arrow picture serves both ways: a scale of -1 on x mirrors it for MoveLeft. The kit has
    // to name the picture's node "Icon" for this to find it.
    button.GetNode().Find("Icon")->SetLocalScale({type == ButtonType::MoveLeft ? -1 : 1, 1, 1});
    return button;
}

UIButton& AddGrabButton(ui::Parent parent) {
    return ui::AddButton(parent, {.name = "Grab",
                                  .sprite = "claw/hud/grab",
                                  .anchor = ui::BottomRight.Centered(),
                                  .position = {-270, 176}})
        .GetNode()
        .Add<UIButton>(ButtonType::Grab);
}

/// It rides on a cloud.
void BuildPomble(ui::Parent canvas, UIManager::Parts& parts) {
    ui::RectTransform& holder = ui::AddRect(canvas, {.name = "PopUpPomble", .position = {0, 130}});
    Node& node = holder.GetNode();
    kit::AddPicture(node, "claw/hud/cloud", {70, -22}, 290);
    // The first Pomble of the area whose energy is spent here, in that area's skin.
    const HubAreaType area = HubData().HubType();
    // The area needs at least one character for front() to be valid.
    const std::string skin =
        CharacterSkinsConfig::GetSkinName(CharactersData::Of(area).Characters().front().Type(), area);
    SkeletonRenderer& figure =
        kit::AddFigure(node, {.rig = "cast/adult", .skin = skin, .position = {70, 0}, .scale = 1.35f});
    figure.SetSlotVisible("shadow", false);
    node.SetActive(false);
    // The holder is handed over as the parent, so that moving or activating it takes the cloud
    // along with the figure.
    parts.pombleParent = &holder;
    parts.pombleGraphic = &figure;
}

ItemPopup& BuildItemPopup(ui::Parent hud) {
    ui::Canvas& canvas = ui::AddCanvas(hud, {.name = "ItemPopup"});
    canvas.SetSortingLayer(INTERFACE_SORTING_LAYER);
    ItemPopup::Definition parts{
        .canvas = &canvas, .fade = &kit::AddTransparentFade(canvas), .coinsSprite = "claw/items/coin_pile"};
    Node& stage = ui::AddRect(canvas, {.name = "Stage", .position = {0, 20}}).GetNode();
    // The scale applies to everything on the stage but not to the fade, which hangs on the canvas:
    // a slot 215 units off centre ends up 365.5 units off.
    stage.SetLocalScale(POPUP_SCALE);

    // The sun and the trail share this holder because ItemPopup moves the sun's parent along with
    // a flying prize, and the trail has to follow.
    Node& holder = ui::AddRect(stage, {.name = "Sun"}).GetNode();
    parts.sunEffect = &kit::AddPicture(holder, "claw/hud/sun", {0, 0}, 820);
    // A full turn ends at the angle it began with, so the endless linear loop shows no jump.
    tween::LocalRotate(parts.sunEffect->GetNode(), {0, 0, -360}, SUN_TURN_TIME, tween::Turn::By)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER);
    parts.trailRenderer = &holder.AddChild("Trail").Add<TrailRenderer>(
        RibbonStyle{.sprite = "effects/streak",
                    .startWidth = 1.8f,
                    .endWidth = 0.2f,
                    .colors = Gradient::Between(Color::Hex(0xfff3a0), Color::Hex(0xffb03a, 0))});
    // ItemPopup starts the burst itself after activating the node, so it must not also play on
    // activation.
    parts.particles = &AddParticles(stage, "Burst", "claw/prize_burst", {.playOnActivate = false});
    // Prizes fill the slots in this order, so a single prize sits in the centre, and five are the
    // most shown at once. The side given here lasts until ItemPopup sets one for each prize.
    for (const Vec2 place : {Vec2(0, 0), Vec2(-215, -40), Vec2(215, -40), Vec2(-115, 195), Vec2(115, 195)}) {
        parts.itemSlots.push_back(
            &ui::AddRect(stage, {.name = "Slot", .position = place, .size = Vec2(315)}).GetNode().Add<ItemGraphic>());
    }
    return canvas.GetNode().Add<ItemPopup>(parts);
}

} // namespace

UIManager& BuildHud(Node& parent, Camera& camera) {
    const kit::InterfaceCanvas hud = kit::AddInterfaceCanvas(parent, camera, "Hud");
    Node& node = hud.canvas.GetNode();
    UIManager::Parts parts;
    BuildMachinePanel(node, parts);
    BuildPomble(node, parts);
    // The safe area came with the canvas, before the panel and the Pomble, so it is moved to the
    // end of the child list for its buttons to be drawn over both.
    hud.safeArea.GetNode().SetAsLastSibling();

    auto& home = kit::AddRoundButton<UIButton>(hud.safeArea,
                                               {.name = "HomeButton",
                                                .hue = kit::Hue::Lilac,
                                                .icon = "ui/icon_home",
                                                .anchor = ui::TopLeft,
                                                .position = {140, -134}},
                                               ButtonType::Home);
    Battery& battery = BuildBattery(hud.safeArea, ui::TopLeft, {360, -130}, FADED_ALPHA);
    InventoryButton& inventoryButton = BuildInventoryButton(hud.safeArea);
    // The battery serves as a hideable itself, while the two buttons get a component for it. The
    // move and grab buttons are not in the list.
    parts.hideableComponents = {&home.GetNode().Add<Hideable>(Directions::Left, FADED_ALPHA), &battery,
                                &inventoryButton.GetNode().Add<Hideable>(Directions::Right, FADED_ALPHA)};
    parts.powerUpPanel = &BuildPowerUpPanel(hud.safeArea);
    parts.buttons =
        &node.Add<ButtonsManager>(std::vector<UIButton*>{&AddMoveButton(hud.safeArea, ButtonType::MoveLeft, 200),
                                                         &AddMoveButton(hud.safeArea, ButtonType::MoveRight, 490),
                                                         &AddGrabButton(hud.safeArea), &home, &inventoryButton});

    parts.inventoryWindow = &BuildInventory(node);
    parts.itemPopup = &BuildItemPopup(node);
    // Added after the inventory and the item popup but before the energy popup and the currency
    // bars, which therefore come later in the child list than the fade.
    ui::Image& fade = kit::AddTransparentFade(node);
    parts.popups = &node.Add<PopupsManager>(std::vector<PopupBase*>{&BuildEnergyAdPopup(node)});
    parts.bars = &node.Add<BarsManager>(BuildCurrencyBars(node));
    auto& hint = node.AddChild("Hint").Add<HintUI>();
    return node.Add<UIManager>(UIManager::Definition{.fitting = hud.fitting,
                                                     .canvas = &hud.canvas,
                                                     .rect = &hud.canvas.GetRect(),
                                                     .battery = &battery,
                                                     .hint = &hint,
                                                     .transparentFade = &fade},
                               parts);
}

} // namespace lumbrook::claw
