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
        /// On means playing.
        ToggleSprite& playButtonToggleSprite;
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

    void PlayVideo() { _videoPlayer.Play(); }
    void PauseVideo() { _videoPlayer.Pause(); }
    void StopVideo() { _videoPlayer.Stop(); }
    void TogglePlayVideo() { _videoPlayer.IsPlaying() ? PauseVideo() : PlayVideo(); }
    /// Shows the controls, and mutes or unmutes.
    void OnClickableAreaClicked();

    void OnActivate() override;
    void OnUpdate() override;
    void OnDeactivate() override;

private:
    void ShowControlsBar();
    void UpdateControls(bool isPlaying);
    void UpdateFrame();
    static void UpdateAppSound();

    Definition _parts;
    engine::VideoPlayer& _videoPlayer = GetNode().Add<engine::VideoPlayer>();
    std::shared_ptr<engine::Texture> _videoRT;
    engine::Seconds _videoControlsBarShowTimer = 0;
    bool _mutedManually = false;
    bool _isHeard = false;
};

} // namespace quillora::subscription
