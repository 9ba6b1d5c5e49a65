#pragma once

#include <memory>
#include <string>

#include "engine/audio/direct_audio.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/video/video_decoder.hpp"

namespace engine {

class Texture;

/// Plays a video into a texture, on the unscaled clock. It decodes a little ahead in the background, and its sound goes
/// past the listener's volume and pause. Deactivation stops it.
class VideoPlayer final : public Component {
public:
    /// The video could not be opened or read on; the player has stopped.
    Event<const std::string&> ErrorReceived;

    ~VideoPlayer() override;

    const std::string& Url() const { return _url; }
    /// A file's path, or an http(s) address. Stops what was playing.
    void SetUrl(std::string url);
    void SetLooping(bool loops) { _loops = loops; }
    bool IsMuted() const { return _isMuted; }
    void SetMuted(bool muted);
    /// Pictures go into it while it has the video's size.
    void SetTarget(std::shared_ptr<Texture> target);

    /// Opens the video in the background. With no address it does nothing.
    void Prepare();
    /// Starts as soon as it is prepared.
    void Play();
    void Pause();
    /// Closes the video; it will start from the beginning.
    void Stop();

    bool IsPrepared() const { return _buffer.size.x > 0; }
    bool IsPlaying() const { return _wantsToPlay && IsPrepared(); }
    /// Zero until it is prepared.
    Vec2i Size() const { return _buffer.size; }
    /// The seconds played, over all loops.
    double PlayedTime() const { return _time; }

    void OnUpdate() override;
    void OnDeactivate() override { Stop(); }
    void OnPause(bool /*paused*/) override { TakeBackSound(); }

private:
    Routine KeepDecoding(std::shared_ptr<VideoDecoder> decoder);
    void Append(DecodedVideo& decoded);
    void ShowDuePicture();
    void QueueDueSound();
    /// So that the sound starts again from the present time.
    void TakeBackSound();

    std::string _url;
    std::shared_ptr<VideoDecoder> _decoder;
    RoutineHandle _decoding;
    /// Its first picture is the one that is shown.
    DecodedVideo _buffer;
    std::shared_ptr<Texture> _target;
    DirectAudio _audio;
    /// How many of the buffer's sounds the output has been given.
    std::size_t _queuedSounds = 0;
    double _time = 0;
    double _lastUpdate = 0;
    bool _targetIsStale = true;
    bool _wantsToPlay = false;
    bool _loops = false;
    bool _isMuted = false;
};

} // namespace engine
