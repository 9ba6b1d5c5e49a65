#pragma once

#include <memory>

class SndfileHandle;

namespace engine {

class AudioClip;
class Output;

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    float pan = 0;
    bool looping = false;
    bool paused = false;
};

/// One clip sounding on an output: a short one from a shared buffer, a long one streamed from its file.
class Voice {
public:
    Voice(Output& output, const AudioClip& clip, int position, const VoiceSettings& settings);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// False if the output had no source left for it.
    bool IsAudible() const { return _source != 0; }
    void Update(const VoiceSettings& settings);
    void Mute();
    int Position() const;
    bool HasEnded() const;

private:
    void Apply(const VoiceSettings& settings);
    void FillQueue(bool looping);

    const AudioClip& _clip;
    unsigned _source;
    /// None for a short clip.
    std::unique_ptr<SndfileHandle> _stream;
    /// Where in the clip the first queued buffer starts.
    int _queueStart = 0;
    bool _streamEnded = false;
};

} // namespace engine
