#include "game/foundation/sound/sounds_pack_data.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"

namespace lumbrook {

using engine::AudioClip;

SoundsPack::SoundsPack(const SoundsPackDefinition& definition, const engine::EnumTable& keys)
    : _definition(definition), _keys(keys) {}

ClipList SoundsPack::ClipsOf(int sound) const {
    const auto [entry, isNew] = _sounds.try_emplace(sound);
    std::vector<const AudioClip*>& clips = entry->second;
    if (isNew) {
        const std::string name = fmt::format("{}/{}", _definition.folder, _keys.NameOf(sound));
        for (const AudioClip* clip = AudioClip::Find(name); clip;
             clip = AudioClip::Find(fmt::format("{}_{}", name, clips.size() + 1))) {
            clips.push_back(clip);
        }
    }
    return clips;
}

const AudioClip* SoundsPack::Pick(int sound) const {
    const ClipList clips = ClipsOf(sound);
    if (clips.empty()) {
        const std::string_view name = _keys.NameOf(sound);
        engine::Log::Warning("Sound not found: {} in the lumbrook::{} sounds pack.",
                             name.empty() ? std::to_string(sound) : std::string(name), _definition.keyName);
        return nullptr;
    }
    return engine::Random::Pick(clips);
}

} // namespace lumbrook
