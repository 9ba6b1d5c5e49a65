#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A baked sound. Loading reads only the file's header; the samples are decoded when it is first heard, and long
/// clips are streamed. Clips last as long as the process, so plain pointers to them may be kept.
class AudioClip {
public:
    /// The clip at "sound/<name>.ogg" in the content folder, or none.
    static const AudioClip* Find(std::string_view name);
    /// As `Find`, but a missing clip is logged as an error.
    static const AudioClip* Load(std::string_view name);
    /// A clip from anywhere on disk; none if it is not a readable mono or stereo sound. An empty sound is a clip of no
    /// samples, which never plays.
    static const AudioClip* FromFile(const std::string& path, std::string_view name);

    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    /// The length in samples of one channel.
    int Samples() const { return _samples; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    /// The length in seconds.
    float Length() const { return static_cast<float>(_samples) / static_cast<float>(_sampleRate); }

private:
    AudioClip() = default;

    std::string _name;
    std::string _path;
    int _samples = 0;
    int _sampleRate = 1;
    int _channels = 1;
};

} // namespace engine
