#pragma once

#include "engine/ui/graphics/image.hpp"
#include "engine/video/video_player.hpp"

namespace quillora::subscription {

class LoadingIndicatorController;
class ToggleSprite;
class VideoControlsBar;

/// Plays a video in a loop, in a frame that takes its shape. It is muted on request and while it is off the screen.
/// The app's other sound is paused while any such view is heard.
class VideoContent final : public engine::ui::WithRect<> {
public:
    struct Definition {
        engine::ui::Image& videoRawImage;
        /// On means muted.
        ToggleSprite& centerButtonToggleSprite;
        VideoControlsBar& videoControlsBar;
        LoadingIndicatorController& loadingIndicator;
        engine::Seconds hideVideoControlsBarAfter = 3;
        // The frame's heights until the video's size is known.
        float defaultMobileHeight = 500;
        float defaultTabletHeight = 500;
    };

    explicit VideoContent(const Definition& definition);

    /// The address that it has already changes nothing.
    void Setup(const std::string& videoURL);
    /// Releases the picture that the video plays into.
    void Dispose();

    void PlayVideo();
    void PauseVideo();
    void StopVideo() { videoPlayer.Stop(); }
    void TogglePlayVideo() { videoPlayer.IsPlaying() ? PauseVideo() : PlayVideo(); }
    /// Shows the controls, and mutes or unmutes.
    void OnClickableAreaClicked();

    void OnActivate() override;
    void OnUpdate() override;
    void OnDeactivate() override;

    /// The frame whose height follows the video.
    engine::ui::RectTransform& root = GetRect();
    engine::VideoPlayer& videoPlayer = GetNode().Add<engine::VideoPlayer>();
    engine::ui::Image& videoRawImage;
    ToggleSprite& centerButtonToggleSprite;
    VideoControlsBar& videoControlsBar;
    LoadingIndicatorController& loadingIndicator;
    engine::Seconds hideVideoControlsBarAfter;
    float defaultMobileHeight;
    float defaultTabletHeight;

private:
    void UpdateLoadingIndicator(bool isPlaying);
    void UpdateControls(bool isPlaying);
    void UpdateFrame();
    static void UpdateAppSound();

    std::shared_ptr<engine::Texture> videoRT;
    engine::Seconds videoControlsBarShowTimer = 0;
    /// Whether any corner of the frame is on the screen.
    bool isPartiallyVisible = true;
    bool mutedManually = false;
    bool isHeard = false;

    /// Whether the app's sound was paused when the first of the enabled views was enabled. The views share it, and
    /// the app's sound is paused while any of them is heard: each on its own would undo the others' pause every
    /// frame, and the second to be enabled would take the first one's pause for the app's own and restore it.
    static inline bool audioListenerPausedFromGame = false;
};

} // namespace quillora::subscription
