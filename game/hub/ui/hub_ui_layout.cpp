/*
 * Builds the hub's screen interface and its pointing hand out of nodes, in code. The screen's
 * parts are siblings under the safe area, and the order in which they are created decides which
 * covers which, so moving a call changes what is drawn in front. The finished parts are then
 * handed by reference or pointer to one manager on the canvas node. The hand is built separately
 * under a parent of the caller's choice and is returned hidden.
 */
#include "game/hub/ui/hub_ui_layout.hpp"

#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/ui/bars/bars_layout.hpp"
#include "game/foundation/ui/battery/battery_layout.hpp"
#include "game/foundation/ui/fitting/layout_group_resizer.hpp"
#include "game/foundation/ui/hints/hint_ui.hpp"
#include "game/foundation/ui/merge_bar/merge_bar_layout.hpp"
#include "game/foundation/ui/ui_kit.hpp"
#include "game/hub/ui/buttons/shop_button.hpp"
#include "game/hub/ui/hint.hpp"
#include "game/hub/ui/popups/hub_popups_layout.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/ui/unlock/unlock_layout.hpp"
#include "game/hub/world/stage/stage.hpp"
#include "game/hub/world/stage/world_fade.hpp"
#include "maker/club/navigation/subscription_menu_button.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// The veil is moved behind single buttons too, and must cover the widest screen from a corner.
constexpr Vec2 FADE_SIZE{12000, 8000};
/// Keeps the hand in front of what it points at.
constexpr Vec3 HAND_OFFSET = stage::VIEW_FORWARD * -0.4F;

// The two positions differ only in x: 125 inside the right edge when shown, 200 beyond it when
// hidden, so the button leaves sideways at a constant height.
Node& AddClubButton(Node& hud) {
    return quillora::subscription::SubscriptionMenuButton::AddTo(hud, {.anchor = ui::BottomRight.Centered(),
                                                                       .appearedAnchoredPos = {-125, 125},
                                                                       .disappearedAnchoredPos = {200, 125}})
        .GetNode();
}

ClawButton& AddClawButton(Node& hud) {
    return ui::AddButton(hud, {.name = "ClawButton",
                               .sprite = "hub_ui/claw_awake",
                               .anchor = ui::BottomLeft.Centered(),
                               .position = {210, 220}})
        .GetNode()
        .Add<ClawButton>("hub_ui/claw_asleep");
}

/// A row in the top right corner. The map's button is last, so that the veil can go between it and the others.
ButtonsManager& BuildButtons(Node& hud) {
    // Children are laid out in the order they are added: shop, collection, map. The claw button is
    // a child of the HUD instead, so the row does not place it and it can be reordered on its own.
    auto& row = ui::AddRow(hud, {.name = "Buttons",
                                 .anchor = ui::TopRight,
                                 .position = {-76, -26},
                                 .size = {208, 208},
                                 .spacing = 20,
                                 .align = ui::Right});
    auto& shop =
        kit::AddRoundButton<ShopButton>(row, {.name = "ShopButton", .hue = kit::Hue::Gold, .icon = "hub_ui/icon_shop"});
    // The shop button starts inactive, shrunk to nothing and closed to presses. Whatever reveals
    // it has to undo all three.
    shop.GetNode().SetActive(false);
    shop.GetNode().SetLocalScale(0);
    shop.SetInteractable(false);
    // The fields of a braced initializer are evaluated from top to bottom, so the collection
    // button joins the row before the map button, and the resizer is added once all three are
    // there. Swapping the fields would swap the buttons.
    return row.GetNode().Add<ButtonsManager>(ButtonsManager::Definition{
        .clawButton = AddClawButton(hud),
        .shopButton = shop,
        .collectionButton = kit::AddRoundButton<CollectionButton>(
            row, {.name = "CollectionButton", .hue = kit::Hue::Lilac, .icon = "ui/icon_cards"}),
        .mapButton =
            kit::AddRoundButton<MapButton>(row, {.name = "MapButton", .hue = kit::Hue::Sky, .icon = "ui/icon_map"}),
        .layoutGroupResizer = row.GetNode().Add<LayoutGroupResizer>(row.GetRect(), row, false)});
}

ui::Image& AddFade(Node& hud) {
    ui::Image& fade = kit::AddTransparentFade(hud);
    fade.GetRect().SetAnchor(ui::Center);
    // Half of this lies on each side of the centre, so with its centre on a screen corner the veil
    // still reaches 6000 units across and 4000 up or down.
    fade.GetRect().SetSize(FADE_SIZE);
    // Without this the row of buttons would give the veil a slot of its own and push the buttons
    // aside whenever it is moved in among them.
    fade.GetNode().Add<ui::LayoutElement>().SetIgnored(true);
    return fade;
}

} // namespace

UIManager& BuildHubUI(Node& parent, Camera& camera) {
    const kit::InterfaceCanvas screen = kit::AddInterfaceCanvas(parent, camera, "UI");
    Node& hud = screen.safeArea.GetNode();

    // From back to front. A veil behind the battery leaves only it and the claw button lit.
    Node& clubButton = AddClubButton(hud);
    MergeProgressBar& mergeBar = BuildMergeProgressBar(hud, {.hideOnInit = true});
    ButtonsManager& buttons = BuildButtons(hud);
    Battery& battery = BuildBattery(hud);
    // The claw button was made together with the row, before the battery. Moving it to the end
    // here, before the veil exists, puts it in front of the battery and leaves the veil in front
    // of both until someone moves it.
    buttons.ClawButton().GetNode().SetAsLastSibling();
    ui::Image& fade = AddFade(hud);
    PopupsManager& popups = BuildHubPopups(hud);
    // Created after the popups, so the currency bars stay visible over an open one. The unlock
    // card and the hint come later still and cover the bars.
    Node& barsNode = ui::AddRect(hud, {.name = "Bars", .anchor = ui::Fill}).GetNode();
    auto& bars = barsNode.Add<BarsManager>(BuildCurrencyBars(barsNode));
    UnlockedObjectPopup& card = BuildUnlockedObjectPopup(hud);
    auto& hint = hud.AddChild("UIHint").Add<HintUI>();

    return screen.canvas.GetNode().Add<UIManager>(UIManager::Definition{.fitting = screen.fitting,
                                                                        .canvas = &screen.canvas,
                                                                        .rect = &screen.canvas.GetRect(),
                                                                        .battery = &battery,
                                                                        .hint = &hint,
                                                                        .transparentFade = &fade},
                                                  UIManager::Parts{popups, buttons, bars, card, mergeBar, clubButton});
}

// Two nodes are used because Show overwrites the position of the outer one. The offset towards the
// viewer and the standing rotation live on the inner one and survive every move.
Hint& BuildHint(Node& parent) {
    Node& node = parent.AddChild("Hint");
    Node& hand = node.AddChild("Hand", HAND_OFFSET);
    hand.SetLocalEuler(stage::STANDING_EULER);
    auto& hint = node.Add<Hint>(node.Add<HintSpineAnimator>(hand.Add<SkeletonRenderer>(HINT_RIG)));
    hint.SetSortingOrder(WorldFade::FADE_SORTING_GROUP);
    // IsShown reads the node's own active flag, so the hand would count as shown from the start
    // without this.
    hint.Hide();
    return hint;
}

} // namespace lumbrook::hub
