/*
 * Builds the node trees of popups in layers. BuildPopupFrame makes the touch area, the panel, the
 * optional banner and the close button; BuildAdPopupFrame adds a stage and two offer buttons to
 * that; BuildCurrencyAdPopup then fills the stage and adds the popup's component to the outer
 * node. The definitions passed along point into the tree, so they are of use only while its nodes
 * live.
 */
#include "game/foundation/ui/popups/popups_layout.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/ui/popups/energy_ad_popup.hpp"
#include "game/foundation/ui/ui_kit.hpp"

namespace lumbrook {
namespace {

using namespace engine;

constexpr Vec2 OFFER_BUTTON_SIZE{520, 220};
// The button's middle is 190 above the panel's bottom edge, so with a height of 220 it spans 80 to
// 300.
constexpr Vec2 OFFER_BUTTON_POSITION{0, 190};
constexpr Seconds RAYS_TURN_TIME = 24;

BaseUIButton& AddOfferButton(Node& panel, std::string_view name, kit::Hue hue) {
    return kit::AddPillButton(
        panel,
        {.name = name, .hue = hue, .anchor = ui::Bottom, .position = OFFER_BUTTON_POSITION, .size = OFFER_BUTTON_SIZE});
}

} // namespace

PopupFrame BuildPopupFrame(ui::Parent parent, const PopupFrameDefinition& definition) {
    // It fills the screen, so that nothing behind it can be touched.
    Node& node = ui::AddTouchArea(parent, {.name = NameOf(definition.type), .anchor = ui::Fill}).GetNode();
    Node& panel = ui::AddImage(node, {.name = "Panel", .sprite = "ui/panel", .size = definition.size}).GetNode();

    // Stays null when the definition has no title, so users of the frame must check it before
    // setting text.
    ui::Text* title = nullptr;
    if (!definition.title.empty()) {
        ui::Image& banner = ui::AddImage(panel, {.name = "Banner",
                                                 .sprite = "ui/banner",
                                                 .anchor = ui::Top.Centered(),
                                                 .position = {0, -24},
                                                 .size = {definition.bannerWidth, 210}});
        // The label is 220 narrower than its banner: the ad popups' 720 leaves 500 for the text,
        // and a longer title shrinks to fit.
        title = &kit::AddLabel(banner, {.name = "Title",
                                        .text = definition.title,
                                        .position = {0, 18},
                                        .size = {definition.bannerWidth - 220, 140},
                                        .fontSize = 112,
                                        .hue = kit::Hue::Rose});
    }
    BaseUIButton& close = kit::AddRoundButton(panel, {.name = "Close",
                                                      .hue = kit::Hue::Red,
                                                      .icon = "ui/icon_close",
                                                      .anchor = ui::TopRight,
                                                      .position = {-36, -40},
                                                      .size = Vec2(176)});
    // The fade and the scale overrides keep their defaults, 0.5 and none, so the popup stands at
    // scale 1 unless the caller fills them in.
    return {
        node, panel, title, {.type = definition.type, .scalableRect = &panel, .closeButton = &close.EngineButton()}};
}

AdPopupFrame BuildAdPopupFrame(ui::Parent parent, UIElement type) {
    // "Get" stands until PopupsManagerBase::Init replaces it with the amount, as in "Get 50"; a
    // type without a reward entry keeps it.
    const PopupFrame frame =
        BuildPopupFrame(parent, {.type = type, .size = {1060, 980}, .title = "Get", .bannerWidth = 720});
    Node& stage = ui::AddRect(frame.panel, {.name = "Stage", .position = {0, 80}, .size = {760, 460}}).GetNode();

    BaseUIButton& watch = AddOfferButton(frame.panel, "WatchAd", kit::Hue::Green);
    kit::AddPicture(watch, "ui/icon_video", {0, 10}, 160);

    BaseUIButton& pay = AddOfferButton(frame.panel, "Pay", kit::Hue::Sky);
    kit::AddPicture(pay, "icons/coin", {-110, 6}, 128);
    ui::Text& price = kit::AddLabel(
        pay, {.name = "Price", .position = {70, 10}, .size = {220, 130}, .fontSize = 108, .hue = kit::Hue::Sky});
    // Both offer buttons have the same place and size, so only one should be active at a time; the
    // ad is offered first.
    pay.GetNode().SetActive(false);

    return {
        frame.node,
        stage,
        {.popup = frame.popup, .title = frame.title, .adButton = &watch, .priceLabel = &price, .fallbackButton = &pay}};
}

Node& AddRewardPicture(Node& stage, Sprite picture) {
    Node& rays = kit::AddPicture(stage, "ui/rays", {0, 0}, 800).GetNode();
    // A relative turn by a full circle at constant speed ends where it began, so the loops join
    // without a visible jump.
    tween::LocalRotate(rays, {0, 0, -360}, RAYS_TURN_TIME, tween::Turn::By)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER);
    Node& reward = kit::AddPicture(stage, std::move(picture), {0, 0}, 410).GetNode();
    AddParticles(stage, "Sparkles", "shared/reward_sparkles");
    // The rays and the reward are siblings on the stage, so swinging the returned node leaves the
    // rays alone.
    return reward;
}

EnergyAdPopup& BuildEnergyAdPopup(ui::Parent parent) {
    return BuildCurrencyAdPopup<EnergyAdPopup>(parent, UIElement::EnergyAdPopup, "ui/reward_energy");
}

} // namespace lumbrook
