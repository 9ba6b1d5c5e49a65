#include "maker/club/video/video_content.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "maker/base/indicators/indicator_manager.hpp"
#include "maker/club/feedback/loading_indicator_controller.hpp"
#include "maker/club/panel/subscription_root.hpp"
#include "maker/club/video/video_controls_bar.hpp"
#include "maker/club/widgets/renderer_extensions.hpp"
#include "maker/club/widgets/toggle_sprite.hpp"

namespace quillora::subscription {
namespace {

using engine::Audio;

std::vector<const VideoContent*> enabledViews;
/// As it was before the first of them was enabled.
constinit bool audioListenerPausedFromGame = false;

} // namespace

VideoContent::VideoContent(const Definition& definition) : _parts(definition) {
    _videoPlayer.SetLooping(true);
    _videoPlayer.ErrorReceived.Subscribe(
        this, [](const std::string& message) { engine::Log::Error("Video player received error: {}", message); });
}

void VideoContent::Setup(const std::string& videoURL) {
    if (videoURL == _videoPlayer.Url()) {
        return;
    }
    _videoPlayer.SetUrl(videoURL);
    if (std::ranges::count(enabledViews, this) > 0) {
        PlayVideo();
        OnUpdate();
    }
}

void VideoContent::Dispose() {
    _parts.videoRawImage.SetSprite({});
    _videoPlayer.SetTarget(nullptr);
    _videoRT = nullptr;
}

void VideoContent::OnClickableAreaClicked() {
    ShowControlsBar();
    _mutedManually = !_mutedManually;
}

void VideoContent::OnActivate() {
    if (enabledViews.empty()) {
        audioListenerPausedFromGame = Audio::IsListenerPaused();
    }
    enabledViews.push_back(this);
    _mutedManually = !IndicatorManager::GetController(IndicatorType::Sounds).Value();
    ShowControlsBar();
    OnUpdate();
    PlayVideo();
}

void VideoContent::OnUpdate() {
    const bool isPlaying = _videoPlayer.IsPlaying();
    _videoPlayer.SetMuted(_mutedManually || !RendererExtensions::IsPartiallyVisible(_parts.videoRawImage.GetRect()));
    _isHeard = isPlaying && !_videoPlayer.IsMuted();
    UpdateControls(isPlaying);
    UpdateFrame();
    _parts.videoRawImage.SetEnabled(isPlaying);
    UpdateAppSound();
}

void VideoContent::OnDeactivate() {
    StopVideo();
    std::erase(enabledViews, this);
    UpdateAppSound();
}

void VideoContent::ShowControlsBar() {
    _parts.videoControlsBar.Show(true);
    _videoControlsBarShowTimer = _parts.hideVideoControlsBarAfter;
}

void VideoContent::UpdateControls(bool isPlaying) {
    isPlaying ? _parts.loadingIndicator.Disable() : _parts.loadingIndicator.Enable();
    _parts.centerButtonToggleSprite.GetNode().SetActive(isPlaying);
    _parts.centerButtonToggleSprite.SetState(_mutedManually);
    _parts.playButtonToggleSprite.SetState(isPlaying);

    const bool isShown = _parts.videoControlsBar.Shown();
    if (!isPlaying && !isShown) {
        ShowControlsBar();
    } else if (isPlaying && isShown) {
        _videoControlsBarShowTimer -= engine::Time::Delta();
        if (_videoControlsBarShowTimer <= 0) {
            _parts.videoControlsBar.Show(false);
            _videoControlsBarShowTimer = std::numeric_limits<float>::max();
        }
    }
}

void VideoContent::UpdateFrame() {
    const engine::Vec2i size = _videoPlayer.Size();
    float height = SubscriptionRoot::TabletMode() ? _parts.defaultTabletHeight : _parts.defaultMobileHeight;
    if (size.x > 0) {
        height = GetRect().Width() / static_cast<float>(size.x) * static_cast<float>(size.y);
    }
    if (height != GetRect().Height()) {
        GetRect().SetHeight(height);
    }
    if (size.x > 0 && size.y > 0 && !(_videoRT && size == engine::Vec2i(_videoRT->Width(), _videoRT->Height()))) {
        _videoRT = RenderTextureExtensions::CreateNewOptimalRenderTexture(size.x, size.y);
        _videoPlayer.SetTarget(_videoRT);
        _parts.videoRawImage.SetTexture(_videoRT);
    }
}

void VideoContent::UpdateAppSound() {
    Audio::SetListenerPaused(enabledViews.empty() ? audioListenerPausedFromGame
                                                  : std::ranges::any_of(enabledViews, &VideoContent::_isHeard));
}

} // namespace quillora::subscription
