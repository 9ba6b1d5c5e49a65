/*
 * Builds the panel's node tree under the given root and returns references into it, creating the
 * canvas first because everything else hangs from it.
 */
#include "maker/club/panel/subscription_root_layout.hpp"

#include "engine/ui/ui.hpp"
#include "maker/club/audio/audio_buttons_layout.hpp"
#include "maker/club/fitting/dynamic_container.hpp"
#include "maker/club/navigation/navigation_bar_layout.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;

/// Above all of the game's UI, and below the club's views.
constexpr int PANEL_ORDER = 180;

} // namespace

SubscriptionRootParts BuildSubscriptionRoot(engine::Node& root) {
    ui::Canvas& canvas = kit::AddCanvas(root, PANEL_ORDER);

    ui::Button& overlay = ui::AddButton(canvas, {.name = "BackgroundOverlay", .anchor = ui::Fill});
    ui::AddImage(overlay, {.name = "Shade", .anchor = ui::Fill, .color = kit::SHADE});

    engine::Node& content = kit::AddContentArea(canvas).GetNode();
    // The loading indicator is a sibling of Tabs in the content area, so it is not among the
    // holder's children.
    engine::Node& tabs = ui::AddRect(content, {.name = "Tabs", .anchor = ui::Fill}).GetNode();
    // Braced initialisers run in the order written, so the loading indicator, the audio buttons
    // and the navigation bar are created in that order.
    return {.mainCanvas = canvas.GetNode(),
            .backgroundOverlay = overlay.GetNode().Add<ui::CanvasGroup>(),
            .backgroundOverlayButton = overlay,
            .contentTabHolder = tabs,
            .loadingIndicator = kit::AddLoadingIndicator(content),
            .audioButtonGroup = BuildAudioButtons(canvas.GetNode()),
            .navigationBar = BuildNavigationBar(canvas.GetNode())};
}

} // namespace quillora::subscription
