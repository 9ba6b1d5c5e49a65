/*
 * Drives the playbacks once a frame through the state in Mixer. Update drops what has ended,
 * replaces a lost device, lets each playback sound on the output, closes the output's frame and
 * then moves the play positions on. A device and a recording share the one output slot, so opening
 * either closes the other first.
 */
#include "engine/audio/audio.hpp"

#include "engine/audio/output/mixer.hpp"
#include "engine/core/log.hpp"

#include <sndfile.hh>

namespace engine {

bool Audio::OpenDevice() {
    Close();
    Mixer::Get().output = Output::OpenDevice();
    return Mixer::Get().output != nullptr;
}

void Audio::Close() {
    Mixer& mixer = Mixer::Get();
    // An output must outlive its voices, so each playback lets go of its own before the output is
    // destroyed.
    for (const Ref<Playback>& playback : mixer.playing) {
        if (playback) {
            playback->DropVoice();
        }
    }
    mixer.output.reset();
}

void Audio::Update(float seconds) {
    Mixer& mixer = Mixer::Get();
    // Ended one-shots are destroyed first; the next line then clears their entries from the
    // playing list, so the loops below can follow each reference unchecked.
    mixer.oneShots.remove_if([](const Playback& playback) { return !playback.IsPlaying(); });
    std::erase_if(mixer.playing, [](const Ref<Playback>& playback) { return !playback || !playback->IsPlaying(); });
    if (mixer.output && !mixer.output->IsConnected()) {
        Log::Warning("The sound device was lost.");
        OpenDevice();
    }

    // Two flags, so that coming back from the background does not lift a pause set on the
    // listener.
    const bool paused = mixer.listenerPaused || mixer.suspended;
    if (mixer.output) {
        for (const Ref<Playback>& playback : mixer.playing) {
            playback->Sound(*mixer.output, mixer.listenerVolume, paused);
        }
        mixer.output->EndFrame(seconds);
    }
    if (!paused) {
        // A recording goes by the frames too, so that listening does not change how a scripted run plays out.
        const bool followVoices = mixer.output && !mixer.output->IsRecording();
        for (const Ref<Playback>& playback : mixer.playing) {
            playback->Advance(seconds, followVoices);
        }
    }
}

bool Audio::StartRecording() {
    Close();
    Mixer::Get().output = Output::OpenRecording();
    return Mixer::Get().output != nullptr;
}

std::vector<std::int16_t> Audio::StopRecording() {
    Output* output = Mixer::Get().output.get();
    if (!output || !output->IsRecording()) {
        return {};
    }
    // Taken before Close, which destroys the output and the samples in it.
    std::vector<std::int16_t> recording = output->TakeRecording();
    Close();
    return recording;
}

bool Audio::WriteWav(const std::string& path, std::span<const std::int16_t> recording) {
    SndfileHandle file(path, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, SAMPLE_RATE);
    return file.error() == 0 && file.write(recording.data(), std::ssize(recording)) == std::ssize(recording);
}

float Audio::ListenerVolume() {
    return Mixer::Get().listenerVolume;
}

void Audio::SetListenerVolume(float volume) {
    Mixer::Get().listenerVolume = volume;
}

bool Audio::IsListenerPaused() {
    return Mixer::Get().listenerPaused;
}

void Audio::SetListenerPaused(bool paused) {
    Mixer::Get().listenerPaused = paused;
}

void Audio::SetSuspended(bool suspended) {
    Mixer::Get().suspended = suspended;
    // No frame follows while the program is in the background.
    Update(0);
    // Fetched after Update, which may have replaced the output.
    if (Output* output = Mixer::Get().output.get()) {
        output->SetAsleep(suspended);
    }
}

void Audio::PlayOnce(const AudioClip* clip, float volume) {
    // A list keeps its elements in place, so references to one playback hold while others come and
    // go.
    Playback& playback = Mixer::Get().oneShots.emplace_back();
    playback.SetClip(clip);
    playback.volume = volume;
    playback.Play();
}

} // namespace engine
