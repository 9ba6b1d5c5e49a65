#include "engine/audio/audio_source.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"

#include <algorithm>

namespace engine {
namespace {

/// The pan at the edge of the screen.
constexpr float EDGE_PAN = 0.7f;
/// A source half a screen outside the view is heard at 1 / (1 + this).
constexpr float OFF_SCREEN_FALLOFF = 3;

} // namespace

AudioSource::AudioSource(const AudioClip* clip) {
    SetClip(clip);
}

void AudioSource::SetSpatial(bool spatial) {
    _spatial = spatial;
    Place();
}

void AudioSource::OnLateUpdate() {
    Place();
}

void AudioSource::OnDeactivate() {
    Stop();
}

void AudioSource::Place() {
    const Camera* camera = _spatial ? Camera::Main() : nullptr;
    const Vec3 viewport = camera ? camera->WorldToViewport(GetNode().Position()) : Vec3(0);
    // -1 and 1 are the edges of the screen. What is not in front of the camera has no side.
    const float side = viewport.z > 0 ? 2 * viewport.x - 1 : 0;
    const float outside = std::max(std::abs(side) - 1, 0.0f);
    _playback.pan = std::clamp(side * EDGE_PAN, -1.0f, 1.0f);
    _playback.distanceGain = 1 / (1 + OFF_SCREEN_FALLOFF * outside * (1 + outside) / 2);
}

} // namespace engine
