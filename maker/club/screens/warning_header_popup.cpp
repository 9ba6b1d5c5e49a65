/*
 * Parks a strip above the top edge, drops it below the notch with its message, then slides it back
 * up and destroys the node. Completing the entry slide calls `Close`, so the banner leaves without
 * any input.
 */
#include "maker/club/screens/warning_header_popup.hpp"

#include "engine/ui/tweens.hpp"
#include "maker/club/fitting/aspect_fitters.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {
namespace {

namespace tween = engine::tween;
namespace ui = engine::ui;

constexpr float HEIGHT = 190;

ui::Image& AddBanner(ui::RectTransform& holder) {
    holder.SetAnchor(ui::TopEdge);
    holder.SetSizeDelta({0, HEIGHT});
    // Raised by its own height, so the strip starts out of sight.
    holder.SetAnchoredY(HEIGHT);
    auto& banner = ui::AddImage(
        holder, {.name = "Banner", .sprite = "club/card", .size = {1000, 170}, .color = engine::Color::Hex(0xfff0b8)});
    banner.GetNode().Add<SizeDeltaBasedOnAspectRatio>(
        SizeDeltaBasedOnAspectRatio::Definition{.narrowestAspect = 1,
                                                .widestAspect = 2,
                                                .sizeDeltaAtNarrowestResolution = {1000, 170},
                                                .sizeDeltaAtWidestResolution = {1400, 170}});
    return banner;
}

ui::Text& AddMessage(ui::Image& banner) {
    // The right margin of 150 clears the close button: centred 88 from the edge and 116 wide, it
    // reaches 88 + 58 = 146 inwards.
    return ui::AddText(
        banner,
        {.anchor = ui::Fill, .margin = {56, 24, 150, 36}, .fontSize = 42, .minFontSize = 24, .color = kit::INK});
}

} // namespace

// The nested calls run from the inside out: the holder becomes the strip, then gets the banner,
// which gets the text. The text's parent, used below for the close button, is therefore the
// banner.
WarningHeaderPopup::WarningHeaderPopup(std::string_view message)
    : text(AddMessage(AddBanner(Holder()))), _message(message) {
    kit::AddCloseButton(*text.GetNode().Parent(), {-88, -80})
        .Clicked.Subscribe(this, &WarningHeaderPopup::OnClickClose);
}

void WarningHeaderPopup::Show() {
    text.SetText(_message);
    // A notch of 60 gives a target of y = -60, so the strip hangs just beneath it.
    tween::MoveAnchoredY(Holder(), -SafeAreaHelper::TopNotchSize(), kit::TRANSITION_TIME)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([this] { Close(); });
}

// Replaces the base class's fade, so it has to mark the screen as closing and destroy the node
// itself.
void WarningHeaderPopup::Close() {
    // Stops any slide still attached to the holder, so two tweens don't pull it to different
    // places.
    tween::Kill(Holder().GetNode());
    MarkClosing();
    // With a height of 190 and a notch of 60, it leaves for y = 250.
    tween::MoveAnchoredY(Holder(), SafeAreaHelper::TopNotchSize() + Holder().Height(), kit::TRANSITION_TIME)
        .SetEase(engine::Ease::InOutSine)
        .SetDelay(closeAfter)
        .OnComplete([this] { GetNode().Destroy(); });
}

} // namespace quillora::subscription
