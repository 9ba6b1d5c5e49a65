/*
 * Builds every popup of the hub under one full-size node and gives the list to the manager that
 * lives on that node. Most popups come from builders of their own, while the one for skipping time
 * is put together here from two matching timer previews. The order of the list is also the order
 * of the nodes, and so decides which popup covers which.
 */
#include "game/hub/ui/popups/hub_popups_layout.hpp"

#include "engine/ui/ui.hpp"
#include "game/foundation/ui/popups/energy_ad_popup.hpp"
#include "game/foundation/ui/popups/popups_layout.hpp"
#include "game/foundation/ui/ui_kit.hpp"
#include "game/hub/ui/collection/collection_layout.hpp"
#include "game/hub/ui/collection/collection_popup.hpp"
#include "game/hub/ui/inventory/inventory_layout.hpp"
#include "game/hub/ui/inventory/inventory_popup.hpp"
#include "game/hub/ui/popups/currency_ad_popups.hpp"
#include "game/hub/ui/popups/popups_manager.hpp"
#include "game/hub/ui/popups/skip_time_popup.hpp"
#include "game/hub/ui/shop/capsule_shop_popup.hpp"
#include "game/hub/ui/shop/shop_layout.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

// Ring, capsule and plate are all children of the dial, so x alone places the whole preview. The
// returned struct gives the popup the capsule, the time label and the ring.
SkipTimePopup::Preview AddTimerPreview(Node& stage, std::string_view name, std::string_view animation, float x) {
    ui::Image& dial = ui::AddImage(stage, {.name = name, .sprite = "hub_ui/timer_dial", .position = {x, 30}});
    ui::Image& ring =
        ui::AddImage(dial, {.name = "Progress", .sprite = "hub_ui/timer_ring", .fillMethod = FillMethod::Clockwise});
    SkeletonRenderer& capsule =
        kit::AddFigure(dial, {.rig = "cast/capsule", .animation = animation, .position = {0, -100}, .scale = 1.7F});
    ui::Image& plate =
        ui::AddImage(dial, {.name = "Plate", .sprite = "ui/plate", .position = {0, -190}, .size = {280, 112}});
    return {capsule, kit::AddLabel(plate, {.name = "Time", .position = {0, 4}, .size = {220, 90}, .fontSize = 74}),
            ring};
}

SkipTimePopup& BuildSkipTimePopup(Node& parent) {
    const AdPopupFrame frame = BuildAdPopupFrame(parent, UIElement::SkipTimePopup);
    // The previews stand at -255 and 255, mirrored around the arrow picture at 0.
    const SkipTimePopup::Preview before = AddTimerPreview(frame.stage, "Before", "Idle01", -255);
    const SkipTimePopup::Preview after = AddTimerPreview(frame.stage, "After", "Idle02", 255);
    kit::AddPicture(frame.stage, "hub_ui/fast_forward", {0, 30}, 140);
    return frame.node.Add<SkipTimePopup>(frame.popup, before, after);
}

} // namespace

PopupsManager& BuildHubPopups(ui::Parent parent) {
    Node& node = ui::AddRect(parent, {.name = "Popups", .anchor = ui::Fill}).GetNode();
    // A braced list is evaluated from left to right, so the shop is created first and lies at the
    // back, and the coins offer is created last and lies in front. FrontmostOpenPopup in the
    // manager depends on this order as well.
    return node.Add<PopupsManager>(std::vector<PopupBase*>{
        &BuildShopPopup(node), &BuildCollectionPopup(node), &BuildInventoryPopup(node), &BuildSkipTimePopup(node),
        &BuildEnergyAdPopup(node),
        &BuildCurrencyAdPopup<MaterialAdPopup>(node, UIElement::MaterialAdPopup, "ui/reward_material"),
        &BuildCurrencyAdPopup<CoinsAdPopup>(node, UIElement::CoinsAdPopup, "ui/reward_coin")});
}

} // namespace lumbrook::hub
