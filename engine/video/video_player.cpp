/*
 * Plays a video by a clock of its own, `_time`, over a window of decoded material in `_buffer`.
 * KeepDecoding fills the window with batches from a background thread and waits while it is far
 * enough ahead; OnUpdate moves the clock, but not past what is decoded, then shows the due picture
 * and queues the due sound. Stop ends the routine, cancels the decoder and empties the window, so
 * that Prepare can begin anew.
 */
#include "engine/video/video_player.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/workers.hpp"
#include "engine/render/texture.hpp"

namespace engine {
namespace {

constexpr std::size_t PICTURES_AT_ONCE = 4;
/// How far the decoder, and how far the sound's output, stay ahead of the picture.
constexpr double DECODED_AHEAD = 0.45;
constexpr double SOUND_AHEAD = 0.2;
/// Bounds the memory for a video of very many pictures a second.
constexpr std::size_t MOST_PICTURES = 32;

} // namespace

VideoPlayer::~VideoPlayer() {
    if (_decoder) {
        // A decode still under way holds its own reference to the decoder, which thus lives on
        // until the call gives up.
        _decoder->Cancel();
    }
}

void VideoPlayer::SetUrl(std::string url) {
    Stop();
    _url = std::move(url);
}

void VideoPlayer::SetMuted(bool muted) {
    if (std::exchange(_isMuted, muted) != muted) {
        _audio.SetMuted(muted);
    }
}

void VideoPlayer::SetTarget(std::shared_ptr<Texture> target) {
    _target = std::move(target);
    // Gives the new texture the present picture at once, even while paused.
    _targetIsStale = true;
    ShowDuePicture();
}

void VideoPlayer::Prepare() {
    if (!_decoder && !Trim(_url).empty()) {
        _decoder = std::make_shared<VideoDecoder>(_url);
        _decoding = StartAsync(this, KeepDecoding(_decoder));
    }
}

void VideoPlayer::Play() {
    Prepare();
    _wantsToPlay = _decoder != nullptr;
}

void VideoPlayer::Pause() {
    _wantsToPlay = false;
    TakeBackSound();
}

void VideoPlayer::Stop() {
    Pause();
    // The routine ends before the buffer is emptied, or a late batch could be appended to it.
    _decoding.Stop();
    if (const auto decoder = std::exchange(_decoder, nullptr)) {
        decoder->Cancel();
    }
    _buffer = {};
    _time = 0;
    _targetIsStale = true;
}

void VideoPlayer::OnUpdate() {
    // Taken even while paused, so that the pause is not counted as elapsed time afterwards.
    const double elapsed = Time::UnscaledNow() - std::exchange(_lastUpdate, Time::UnscaledNow());
    if (!IsPlaying()) {
        return;
    }
    // After a long frame, or while the decoder lags, the sound has run dry: the clock waits for it.
    const bool lags = _time + elapsed > _buffer.reached;
    if (lags && _buffer.hasEnded) {
        return Stop();
    }
    if (lags || elapsed > SOUND_AHEAD) {
        TakeBackSound();
    }
    // With 1.00 s played, 1.30 s decoded and a frame of 0.5 s, the clock goes to 1.20 s; with only
    // 1.01 s decoded it stops there.
    _time = std::min(_time + std::min(elapsed, SOUND_AHEAD), _buffer.reached);
    ShowDuePicture();
    QueueDueSound();
}

Routine VideoPlayer::KeepDecoding(std::shared_ptr<VideoDecoder> decoder) {
    while (!_buffer.hasEnded) {
        auto batch = InBackground([decoder, loops = _loops] {
            return std::make_shared<DecodedVideo>(decoder->Decode(PICTURES_AT_ONCE, loops));
        });
        const std::shared_ptr<DecodedVideo> decoded = co_await batch;
        if (!decoded->error.empty()) {
            Stop();
            co_return ErrorReceived.Raise(fmt::format("{}: {}", _url, decoded->error));
        }
        Append(*decoded);
        // At 30 pictures a second a batch lasts 0.13 s. With the clock at 0, three batches reach
        // 0.40 s, so a fourth is decoded before this waits.
        while (_buffer.reached - _time > DECODED_AHEAD || _buffer.pictures.size() > MOST_PICTURES) {
            co_await NextFrame();
        }
    }
}

void VideoPlayer::Append(DecodedVideo& decoded) {
    std::ranges::move(decoded.pictures, std::back_inserter(_buffer.pictures));
    std::ranges::move(decoded.sounds, std::back_inserter(_buffer.sounds));
    _buffer.size = decoded.size;
    _buffer.reached = decoded.reached;
    _buffer.hasEnded = decoded.hasEnded;
}

void VideoPlayer::ShowDuePicture() {
    auto& pictures = _buffer.pictures;
    // The front picture stays until the next one is due, so the last one remains on show.
    while (pictures.size() > 1 && pictures[1].time <= _time) {
        pictures.pop_front();
        _targetIsStale = true;
    }
    if (_targetIsStale && !pictures.empty() && _target && Vec2i(_target->Width(), _target->Height()) == Size()) {
        _target->UpdateRgba(pictures.front().pixels);
        _targetIsStale = false;
    }
}

void VideoPlayer::QueueDueSound() {
    auto& sounds = _buffer.sounds;
    while (sounds.size() > 1 && sounds[1].time <= _time) {
        sounds.pop_front();
        // The count starts at the front, so it falls with each sound dropped, unless none has been
        // queued since TakeBackSound.
        _queuedSounds -= _queuedSounds > 0 ? 1 : 0;
    }
    for (; _queuedSounds < sounds.size() && sounds[_queuedSounds].time < _time + SOUND_AHEAD; ++_queuedSounds) {
        _audio.Queue(sounds[_queuedSounds].stereo, Audio::SAMPLE_RATE);
    }
}

void VideoPlayer::TakeBackSound() {
    _audio.Clear();
    _queuedSounds = 0;
}

} // namespace engine
