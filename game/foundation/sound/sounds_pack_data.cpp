/*
 * Finds a sound's clips in the content by name and picks one of them at random for playback,
 * logging sounds that are missing or listed twice.
 */
#include "game/foundation/sound/sounds_pack_data.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"

namespace lumbrook {

using engine::AudioClip;

std::vector<const AudioClip*> FindClips(std::string_view folder, std::string_view sound) {
    std::vector<const AudioClip*> clips;
    const std::string name = fmt::format("{}/{}", folder, sound);
    // With one clip found the next name ends in _2, then _3. The search stops at the first gap, so
    // Click, Click_2 and Click_4 give two clips.
    for (const AudioClip* clip = AudioClip::Find(name); clip;
         clip = AudioClip::Find(fmt::format("{}_{}", name, clips.size() + 1))) {
        clips.push_back(clip);
    }
    return clips;
}

void LogDuplicate(std::string_view sound) {
    engine::Log::Error("A sounds pack holds {} twice; the first row is kept.", sound);
}

const AudioClip* AnySoundsPack::Pick(int sound) const {
    const ClipList clips = ClipsOf(sound);
    if (clips.empty()) {
        const std::string_view name = _keys.NameOf(sound);
        engine::Log::Warning("Sound not found: {} in the lumbrook::{} sounds pack.",
                             name.empty() ? std::to_string(sound) : std::string(name), _keyName);
        return nullptr;
    }
    return engine::Random::Pick(clips);
}

} // namespace lumbrook
