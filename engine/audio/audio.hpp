#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

/// The sound output. Without a device and outside a recording nothing is decoded or mixed: sources only count time
/// by the frames, so they still end when they should.
class Audio {
public:
    static constexpr int SAMPLE_RATE = 44100;

    /// Opens the default sound device. False if there is none; the program then runs silently.
    static bool OpenDevice();
    /// Closes the device or the recording.
    static void Close();
    /// Moves every source on by one frame of real time.
    static void Update(float seconds);

    /// From now on each `Update` mixes its frame into memory in place of a device. Sources that are already playing
    /// join in where they stand.
    static bool StartRecording();
    /// Returns what was mixed: stereo, interleaved, at `SAMPLE_RATE`.
    static std::vector<std::int16_t> StopRecording();
    static bool WriteWav(const std::string& path, std::span<const std::int16_t> recording);

    /// A factor on every source, on top of its group's level.
    static float ListenerVolume();
    static void SetListenerVolume(float volume);
    /// While the listener is paused every source holds its position, and still counts as playing.
    static bool IsListenerPaused();
    static void SetListenerPaused(bool paused);
    /// The same hold for the time that the program is in the background.
    static void SetSuspended(bool suspended);

    /// Plays a clip once, outside every group. It outlasts scene changes and cannot be stopped.
    static void PlayOnce(const AudioClip* clip, float volume = 1.0f);
};

} // namespace engine
