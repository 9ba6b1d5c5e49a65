/*
 * Drives one looping video by polling its player in each frame. `Setup` stores the address and
 * `OnActivate` enables the view, and whichever comes last starts playback. `OnUpdate` then brings
 * the loading indicator, mute, controls, frame and picture into line with what the player reports.
 * The views share `enabledViews` and `audioListenerPausedFromGame`, from which `UpdateAppSound`
 * decides whether the app's other sound is paused. The last view to be deactivated restores the
 * sound as the first one found it.
 */
#include "maker/club/video/video_content.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "maker/base/indicators/indicator_manager.hpp"
#include "maker/club/feedback/loading_indicator_controller.hpp"
#include "maker/club/panel/subscription_root.hpp"
#include "maker/club/video/video_controls_bar.hpp"
#include "maker/club/widgets/renderer_extensions.hpp"
#include "maker/club/widgets/toggle_sprite.hpp"

namespace quillora::subscription {
namespace {

using engine::Audio;

// The views between their `OnActivate` and `OnDeactivate`, as plain pointers that own nothing.
std::vector<const VideoContent*> enabledViews;

} // namespace

VideoContent::VideoContent(const Definition& definition)
    : videoRawImage(definition.videoRawImage), centerButtonToggleSprite(definition.centerButtonToggleSprite),
      videoControlsBar(definition.videoControlsBar), loadingIndicator(definition.loadingIndicator),
      hideVideoControlsBarAfter(definition.hideVideoControlsBarAfter),
      defaultMobileHeight(definition.defaultMobileHeight), defaultTabletHeight(definition.defaultTabletHeight) {
    videoPlayer.SetLooping(true);
}

void VideoContent::Setup(const std::string& videoURL) {
    if (videoURL == videoPlayer.Url()) {
        return;
    }
    videoPlayer.SetUrl(videoURL);
    // An inactive view only keeps the address, and `OnActivate` plays it later.
    if (IsActiveAndEnabled()) {
        PlayVideo();
    }
    OnUpdate();
}

void VideoContent::Dispose() {
    videoRawImage.SetTexture(nullptr);
    videoPlayer.SetTarget(nullptr);
    videoRT = nullptr;
}

void VideoContent::PlayVideo() {
    if (!videoPlayer.IsPlaying()) {
        videoPlayer.Play();
    }
}

void VideoContent::PauseVideo() {
    if (videoPlayer.IsPlaying()) {
        videoPlayer.Pause();
    }
}

void VideoContent::OnClickableAreaClicked() {
    videoControlsBar.Show(true);
    videoControlsBarShowTimer = hideVideoControlsBarAfter;
    mutedManually = !mutedManually;
}

void VideoContent::OnActivate() {
    // This is read before the view joins the list and before `OnUpdate` can change the pause, so
    // the value is the app's own. A second view finds the list filled and leaves the value alone.
    if (enabledViews.empty()) {
        audioListenerPausedFromGame = Audio::IsListenerPaused();
    }
    enabledViews.push_back(this);
    // Each activation starts from the app's sound setting, so a mute chosen by tapping does not
    // outlast the next one.
    mutedManually = !IndicatorManager::GetController(IndicatorType::Sounds).Value();
    videoPlayer.Prepare();
    videoPlayer.ErrorReceived.Subscribe(
        this, [](const std::string& message) { engine::Log::Error("Video player received error: {}", message); });
    videoControlsBarShowTimer = hideVideoControlsBarAfter;
    OnUpdate();
    if (!engine::Trim(videoPlayer.Url()).empty()) {
        PlayVideo();
    }
}

void VideoContent::OnUpdate() {
    const bool isPlaying = videoPlayer.IsPlaying();
    UpdateLoadingIndicator(isPlaying);
    isPartiallyVisible = RendererExtensions::IsPartiallyVisible(videoRawImage.GetRect());
    // Being out of sight mutes the player without touching `mutedManually`, so the user's own
    // choice holds again once the frame is back on the screen.
    if (const bool muted = mutedManually || !isPartiallyVisible; muted != videoPlayer.IsMuted()) {
        videoPlayer.SetMuted(muted);
    }
    UpdateControls(isPlaying);
    UpdateFrame();
    videoRawImage.SetEnabled(isPlaying);
    isHeard = isPlaying && isPartiallyVisible && !mutedManually;
    // A view that is not enabled has no say over the app's sound.
    if (IsActiveAndEnabled()) {
        UpdateAppSound();
    }
}

void VideoContent::OnDeactivate() {
    StopVideo();
    videoPlayer.ErrorReceived.Unsubscribe(this);
    // The view leaves the list before the sound is worked out, so its last `isHeard` no longer
    // counts.
    std::erase(enabledViews, this);
    UpdateAppSound();
}

void VideoContent::UpdateLoadingIndicator(bool isPlaying) {
    if (isPlaying && !loadingIndicator.IsDisabling()) {
        loadingIndicator.Disable();
    } else if (!isPlaying && !loadingIndicator.GetNode().IsActiveSelf()) {
        loadingIndicator.Enable();
    }
}

void VideoContent::UpdateControls(bool isPlaying) {
    centerButtonToggleSprite.GetNode().SetActive(isPlaying);
    centerButtonToggleSprite.SetState(mutedManually);

    const bool isShown = videoControlsBar.Shown();
    if (!isPlaying && !isShown) {
        videoControlsBar.Show(true);
        videoControlsBarShowTimer = hideVideoControlsBarAfter;
    } else if (isPlaying && isShown) {
        // Time runs only while the video plays: with 3 seconds and frames of 0.5 seconds, the
        // sixth frame hides the bar.
        videoControlsBarShowTimer -= engine::Time::Delta();
        if (videoControlsBarShowTimer <= 0) {
            videoControlsBar.Show(false);
            // `Shown` stays true until the fade has brought the alpha to 0. The huge value keeps
            // the timer from running out again meanwhile, which would kill and restart the fade in
            // each frame.
            videoControlsBarShowTimer = std::numeric_limits<float>::max();
        }
    }
}

void VideoContent::UpdateFrame() {
    const engine::Vec2i size = videoPlayer.Size();
    float height = SubscriptionRoot::TabletMode() ? defaultTabletHeight : defaultMobileHeight;
    // Without a known width the division below would be by zero, so the default height stays. A
    // frame 800 wide and a video of 1920 by 1080 give 800 / 1920 * 1080 = 450.
    if (size.x > 0) {
        height = root.Width() / static_cast<float>(size.x) * static_cast<float>(size.y);
    }
    if (height != root.Height()) {
        root.SetHeight(height);
    }
    // A target is made when there is none, also after a `Dispose` from outside, or when its size
    // differs from the video's. The old one is taken off the player and the picture before the new
    // one goes in.
    if (size.x > 0 && size.y > 0 && !(videoRT && size == engine::Vec2i(videoRT->Width(), videoRT->Height()))) {
        Dispose();
        videoRT = RenderTextureExtensions::CreateNewOptimalRenderTexture(size.x, size.y);
        videoPlayer.SetTarget(videoRT);
        videoRawImage.SetTexture(videoRT);
    }
}

void VideoContent::UpdateAppSound() {
    Audio::SetListenerPaused(enabledViews.empty() ? audioListenerPausedFromGame
                                                  : std::ranges::any_of(enabledViews, &VideoContent::isHeard));
}

} // namespace quillora::subscription
