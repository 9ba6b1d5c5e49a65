/*
 * Builds the club's shared widgets on the engine's UI builders, adding sprites, colours, text
 * keys, notch fitting and press feedback. The functions return what they made, so that callers can
 * add children or subscribe to clicks. Pill and close buttons both pass through `WithFeedback`,
 * which gives them the same shrink and sound.
 */
#include "maker/club/style/club_kit.hpp"

#include "engine/ui/ui.hpp"
#include "maker/club/audio/subscription_sound_manager.hpp"
#include "maker/club/feedback/click_scale_animation.hpp"
#include "maker/club/feedback/loading_indicator_controller.hpp"
#include "maker/club/fitting/dynamic_container.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"
#include "maker/club/localization/subscription_ui_binding.hpp"

namespace quillora::subscription {

namespace kit {

namespace ui = engine::ui;

ui::Canvas& AddCanvas(ui::Parent parent, int order) {
    // For screens the order is just a starting value: views and popups set their own on
    // activation.
    return ui::AddCanvas(parent, {.order = order, .reference = {0, 0}});
}

ui::RectTransform& AddContentArea(ui::Parent parent) {
    ui::RectTransform& area = ui::AddRect(parent, {.name = "Content", .anchor = ui::Fill});
    // The bottom notch is not requested here, unlike in `SubscriptionPopup::AddCard`.
    area.GetNode().Add<DynamicContainer>(DynamicContainer::Options{
        .leftNotch = true, .topNotch = true, .rightNotch = true, .subscriptionSidebar = true});
    return area;
}

ui::Image& AddPage(ui::Parent parent) {
    return ui::AddImage(parent,
                        {.name = "Page", .sprite = "club/page", .anchor = ui::Fill, .mode = engine::SpriteMode::Tiled});
}

ui::LinearLayout& AddCard(ui::Parent parent, float width) {
    return ui::AddColumn(
        parent,
        {.name = "Card", .sprite = "club/card", .size = {width, 0}, .padding = {72, 60, 72, 76}, .spacing = 24});
}

ui::Text& AddLabel(ui::Parent parent, std::string_view key, ui::TextDefinition looks) {
    ui::Text& label = ui::AddText(parent, looks);
    // The key is copied into a string, so the binding doesn't depend on the caller's characters
    // staying alive.
    label.GetNode().Add<SubscriptionUIBinding>(std::vector{SubscriptionUIBindingData{.binding = std::string(key)}});
    return label;
}

ui::Button& WithFeedback(ui::Button& button) {
    auto& scale = button.GetNode().Add<ClickScaleAnimation>(button.GetNode());
    // The animation is also the owner of both subscriptions, which ties the handlers to the
    // component they capture by reference.
    button.Pressed.Subscribe(scale, [&scale] { scale.SetClicked(true); });
    button.Released.Subscribe(scale, [&scale] { scale.SetClicked(false); });
    // Bound to the click and not to the press, so a press that never becomes a click makes no
    // sound.
    button.Clicked.Subscribe(button, [] { SubscriptionSoundManager::PlaySound(SubscriptionSound::ButtonClick); });
    return button;
}

ui::Button& AddPillButton(ui::Parent parent, std::string_view name, std::string_view key, Pill kind,
                          engine::Vec2 size) {
    // Indexed by the value of `Pill`, so the order must match the enum: `Pill::Danger` is 2 and
    // picks "club/pill_rose". A new kind needs its sprite here too, or the index runs past the
    // array.
    constexpr const char* SPRITES[] = {"club/pill_purple", "club/pill_white", "club/pill_rose"};
    ui::Button& button = ui::AddButton(parent, {.name = name, .sprite = SPRITES[static_cast<int>(kind)], .size = size});
    // The quiet pill has a white sprite, on which white text would vanish, so it takes `INK`.
    AddLabel(button, key,
             {.anchor = ui::Fill,
              .margin = {36, 12, 36, 22},
              .fontSize = 42,
              .minFontSize = 24,
              .color = kind == Pill::Quiet ? INK : engine::colors::WHITE});
    return WithFeedback(button);
}

ui::Button& AddCloseButton(ui::Parent parent, engine::Vec2 position) {
    // The position places the button's centre. At {-90, -90}, half of 116 leaves its outer edges
    // 90 - 58 = 32 inside the corner; at {-44, -40} it hangs over by 14 and 18.
    ui::Button& button = ui::AddButton(parent, {.name = "Close",
                                                .sprite = "club/close",
                                                .anchor = ui::TopRight.Centered(),
                                                .position = position,
                                                .size = {116, 116}});
    // A card is itself a column, which would otherwise stack the button among its contents.
    button.GetNode().GetOrAdd<ui::LayoutElement>().SetIgnored(true);
    return WithFeedback(button);
}

LoadingIndicatorController& AddLoadingIndicator(ui::Parent parent) {
    constexpr std::uint32_t DOTS[] = {0xff8fbb, 0xffd45e, 0x86e39c, 0x7fd0ff, 0xc0a4ff, 0xffab7a};
    engine::Node& root =
        ui::AddImage(parent, {.name = "LoadingIndicator", .anchor = ui::Fill, .color = SHADE}).GetNode();
    // Hidden before its parts are added, so nothing shows until the indicator is enabled.
    root.SetActive(false);
    engine::Node& spinner =
        ui::AddImage(root, {.name = "Spinner", .sprite = "club/card", .size = {300, 300}}).GetNode();
    // The dots get a holder apart from the card's image, so the animation can move them without
    // moving the card.
    engine::Node& holder = ui::AddRect(spinner, {.name = "Dots", .position = {0, 6}}).GetNode();
    for (const std::uint32_t dot : DOTS) {
        ui::AddImage(holder, {.name = "Dot", .sprite = ui::RoundedBox(22), .color = engine::Color::Hex(dot)});
    }
    auto& animation = spinner.Add<CircularLoadingAnimation>(
        holder, CircularLoadingAnimation::Options{.radius = 68, .moveInOutTime = 0.3F, .rotateTime = 0.7F});
    // The group sits on the root, so fading it covers the shade, the card and the dots together.
    return root.Add<LoadingIndicatorController>(root.Add<ui::CanvasGroup>(), animation);
}

} // namespace kit

} // namespace quillora::subscription
