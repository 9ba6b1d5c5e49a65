/*
 * Builds the node trees for a picture banner and for a slot that holds a video and a banner, and
 * wires up their components. `AddImageOrVideo` puts both contents into one stack, whose vertical
 * layout also updates the slot's height. In `AddVideo` the buttons, the bar and the indicator come
 * before `VideoContent`, which takes references to them, and the clicks are subscribed after it.
 */
#include "maker/club/video/video_layout.hpp"

#include "engine/ui/ui.hpp"
#include "maker/club/games/games_kit.hpp"
#include "maker/club/layout/simple_layouts.hpp"
#include "maker/club/style/club_kit.hpp"
#include "maker/club/video/video_controls_bar.hpp"
#include "maker/club/widgets/toggle_sprite.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;
using engine::Node;

constexpr float CORNER = 36;

ToggleSprite& Toggling(ui::Button& button, const char* off, const char* on) {
    return kit::WithFeedback(button).GetNode().Add<ToggleSprite>(*button.GetImage(), off, on);
}

/// Keeps the play button's icon on the player's state: the pause icon while it plays.
class PlayButtonIcon final : public engine::Component {
public:
    PlayButtonIcon(const engine::VideoPlayer& player, ToggleSprite& icon) : _player(player), _icon(icon) {}

    // The state is polled because playback also starts and stops without this button, as when the
    // view is activated or deactivated.
    void OnUpdate() override { _icon.SetState(_player.IsPlaying()); }

private:
    const engine::VideoPlayer& _player;
    ToggleSprite& _icon;
};

VideoContent& AddVideo(ui::Parent slot) {
    Node& root = ui::AddRect(slot, {.name = "Video", .anchor = ui::TopEdge}).GetNode();
    ui::Image& picture = games_kit::AddPicture(root, {.name = "Picture", .anchor = ui::Fill}, CORNER);
    // What follows is added to the picture's parent and so lies beside the picture, not beneath
    // it.
    Node& frame = *picture.GetNode().Parent();
    ui::Button& area = ui::AddButton(frame, {.name = "ClickableArea", .anchor = ui::Fill});
    LoadingIndicatorController& indicator = kit::AddLoadingIndicator(frame);

    Node& bar = ui::AddRect(frame, {.name = "Controls", .anchor = ui::Fill}).GetNode();
    ui::Button& mute = ui::AddButton(bar, {.name = "Mute", .sprite = "club/sound_on", .size = {140, 140}});
    ui::Button& play = ui::AddButton(
        bar, {.name = "PlayPause", .sprite = "club/resume", .anchor = ui::BottomLeft.Centered(), .position = {82, 80}});
    auto& video = root.Add<VideoContent>(
        VideoContent::Definition{.videoRawImage = picture,
                                 .centerButtonToggleSprite = Toggling(mute, "club/sound_on", "club/sound_off"),
                                 .videoControlsBar = bar.Add<VideoControlsBar>(),
                                 .loadingIndicator = indicator});
    area.Clicked.Subscribe(&video, &VideoContent::OnClickableAreaClicked);
    // The button does the same as a tap on the free area: it flips the mute and shows the
    // controls.
    mute.Clicked.Subscribe(&video, &VideoContent::OnClickableAreaClicked);
    play.Clicked.Subscribe(&video, &VideoContent::TogglePlayVideo);
    // The player is one that `VideoContent` adds to its own node, so `video` has to exist by now.
    play.GetNode().Add<PlayButtonIcon>(video.videoPlayer, Toggling(play, "club/resume", "club/pause"));
    // The view is left inactive until `ImageOrVideoContent::Setup` chooses a video.
    root.SetActive(false);
    return video;
}

} // namespace

ImageContent& AddImageBanner(ui::Parent parent, const ui::RectDefinition& frame) {
    ui::Image& picture = games_kit::AddPicture(parent, frame, CORNER);
    // `ImageContent` resizes the rectangle of its own node, so it goes on the picture's parent and
    // not on the picture.
    return picture.GetNode().Parent()->Add<ImageContent>(picture);
}

ImageOrVideoContent& AddImageOrVideo(ui::Parent column, std::string_view name) {
    auto& slot = ui::AddRect(column, {.name = name, .anchor = ui::Top});
    games_kit::AddPlate(slot);
    auto& stack = ui::AddRect(slot, {.name = "Slot", .anchor = ui::TopEdge});
    VideoContent& video = AddVideo(stack);
    // The height of 300 holds only until `ImageContent::OnUpdate` fits the frame to a picture.
    ImageContent& image = AddImageBanner(stack, {.name = "Banner", .anchor = ui::TopEdge, .size = {0, 300}});
    stack.GetNode().Add<SimpleVerticalLayout>(SimpleVerticalLayout::Options{.updateHeight = {slot}});
    return slot.GetNode().Add<ImageOrVideoContent>(video, image);
}

} // namespace quillora::subscription
