/*
 * Opens sound files as clips and keeps each one for the rest of the process.
 */
#include "engine/audio/audio_clip.hpp"

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"

#include <map>

#include <sndfile.hh>

namespace engine {

const AudioClip* AudioClip::Find(std::string_view name) {
    return FromFile(paths::Content(fmt::format("sound/{}.ogg", name)), name);
}

const AudioClip* AudioClip::Load(std::string_view name) {
    const AudioClip* clip = Find(name);
    if (!clip) {
        Log::Error("Missing sound: {}", name);
    }
    return clip;
}

const AudioClip* AudioClip::FromFile(const std::string& path, std::string_view name) {
    // Map nodes do not move, so pointers handed out stay valid as clips are added. The path alone
    // is the key: a second call with another name gets the clip under its first name. Failures are
    // not kept, so a later call tries the file again.
    static std::map<std::string, AudioClip> clips;
    if (const auto known = clips.find(path); known != clips.end()) {
        return &known->second;
    }
    const SndfileHandle file(path);
    if (file.error() != 0 || file.frames() < 0 || file.frames() > INT32_MAX || file.channels() > 2) {
        return nullptr;
    }
    AudioClip clip;
    clip._name = name;
    clip._path = path;
    clip._samples = static_cast<int>(file.frames());
    clip._sampleRate = file.samplerate();
    clip._channels = file.channels();
    return &clips.emplace(path, std::move(clip)).first->second;
}

} // namespace engine
