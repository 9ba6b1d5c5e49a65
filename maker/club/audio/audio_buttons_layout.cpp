/*
 * Builds the drawer of audio switches inside the canvas's safe area: a column with a button for
 * each `SubscriptionAudioType`. The buttons must exist before the group component is added,
 * because its constructor collects them from the holder and subscribes to their clicks. From then
 * on the group sizes and slides the drawer.
 */
#include "maker/club/audio/audio_buttons_layout.hpp"

#include "engine/core/strings.hpp"
#include "engine/ui/ui.hpp"
#include "maker/club/audio/subscription_audio_button.hpp"
#include "maker/club/audio/subscription_audio_button_group.hpp"
#include "maker/club/feedback/click_scale_animation.hpp"
#include "maker/club/fitting/safe_area_helper.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;

constexpr engine::Vec2 BUTTON_SIZE{116, 116};

void AddAudioButton(ui::Parent holder, SubscriptionAudioType type) {
    const std::string name = engine::ToString(type);
    auto& root = ui::AddRect(holder, {.name = name, .size = BUTTON_SIZE});
    // The column places the outer rect; this inner one is free for `SetShown` to slide without
    // disturbing the layout.
    auto& slider = ui::AddRect(root, {.name = "Holder", .size = BUTTON_SIZE});
    auto& image = ui::AddImage(slider, {.size = BUTTON_SIZE});
    // `Sound` gives "club/sound_on" and "club/sound_off".
    const std::string sprite = "club/" + engine::ToLower(name);
    // The parts go by position, and the two sprites share a type: swapped, they would compile and
    // show the wrong state.
    root.GetNode().Add<SubscriptionAudioButton>(
        SubscriptionAudioButton::Parts{type, slider, image, sprite + "_on", sprite + "_off",
                                       image.GetNode().Add<ClickScaleAnimation>(image.GetNode())});
}

} // namespace

SubscriptionAudioButtonGroup& BuildAudioButtons(engine::Node& canvas) {
    auto& safeArea = ui::AddRect(canvas, {.name = "SafeArea", .anchor = ui::Fill});
    safeArea.GetNode().Add<SafeAreaHelper>();
    const ui::Anchor anchor = SubscriptionRoot::PortraitMode() ? ui::TopLeft : ui::BottomLeft;
    // The y of 36 lasts only in landscape; in portrait `FitToButtons` replaces it with minus the
    // height.
    auto& root = ui::AddRect(safeArea, {.name = "AudioButtons", .anchor = anchor, .position = {0, 36}});
    auto& holder = ui::AddColumn(
        root, {.name = "Holder", .sprite = "club/drawer", .anchor = ui::Fill, .padding = {0, 0, 16, 8}, .spacing = 14});
    for (const SubscriptionAudioType type : engine::ValuesOf<SubscriptionAudioType>()) {
        AddAudioButton(holder, type);
    }
    // Three buttons need 130 more height than two: one button of 116 and one gap of 14. The hidden
    // positions lie further left than the group is wide, 190 against 168 and 200 against 176.
    return root.GetNode().Add<SubscriptionAudioButtonGroup>(
        SubscriptionAudioButtonGroup::Parts{.holder = holder.GetRect(),
                                            .hiddenHolderXPos_narrow = -190,
                                            .hiddenHolderXPos_wide = -200,
                                            .holderSize2Items_narrow = {168, 320},
                                            .holderSize2Items_wide = {176, 330},
                                            .holderSize3Items_narrow = {168, 450},
                                            .holderSize3Items_wide = {176, 460}});
}

} // namespace quillora::subscription
