#pragma once

#include "game/foundation/sound/sound_keys.hpp"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
}

namespace lumbrook {

using ClipList = std::span<const engine::AudioClip* const>;

/// Where a pack's clips are and which group plays them.
struct SoundsPackDefinition {
    std::string_view keyName;
    /// Under "sound/" in the content.
    std::string_view folder;
    MixerGroup mixerGroup = MixerGroup::SFX;
};

// clang-format off
constexpr SoundsPackDefinition PackOf(BeachToySound)   { return {"BeachToySound", "beach_toys"}; }
constexpr SoundsPackDefinition PackOf(CapsuleSounds)   { return {"CapsuleSounds", "capsule"}; }
constexpr SoundsPackDefinition PackOf(CharacterSounds) { return {"CharacterSounds", "character"}; }
constexpr SoundsPackDefinition PackOf(ClawGameSound)   { return {"ClawGameSound", "claw_game"}; }
constexpr SoundsPackDefinition PackOf(ClawSound)       { return {"ClawSound", "claw"}; }
constexpr SoundsPackDefinition PackOf(ClawUISound)     { return {"ClawUISound", "claw_ui", MixerGroup::UI}; }
constexpr SoundsPackDefinition PackOf(EffectSound)     { return {"EffectSound", "effect"}; }
constexpr SoundsPackDefinition PackOf(GiftBoxSound)    { return {"GiftBoxSound", "gift_box"}; }
constexpr SoundsPackDefinition PackOf(HomeToySound)    { return {"HomeToySound", "home_toys"}; }
constexpr SoundsPackDefinition PackOf(HubSound)        { return {"HubSound", "hub"}; }
constexpr SoundsPackDefinition PackOf(HubUISound)      { return {"HubUISound", "hub_ui", MixerGroup::UI}; }
constexpr SoundsPackDefinition PackOf(PartySound)      { return {"PartySound", "party"}; }
constexpr SoundsPackDefinition PackOf(UISounds)        { return {"UISounds", "ui", MixerGroup::UI}; }
constexpr SoundsPackDefinition PackOf(YardToySound)    { return {"YardToySound", "yard_toys"}; }
// clang-format on

template <class T>
concept SoundKey = requires(T sound) {
    PackOf(sound);
};

/// The clips of one sound in the content.
std::vector<const engine::AudioClip*> FindClips(std::string_view folder, std::string_view sound);
/// A pack holds one row per sound.
void LogDuplicate(std::string_view sound);

/// What every pack answers, whatever enumeration keys it.
class AnySoundsPack {
public:
    /// The group that every clip of the pack plays in.
    virtual lumbrook::MixerGroup MixerGroup() const = 0;
    /// Empty for a sound that the pack lacks.
    virtual ClipList ClipsOf(int sound) const = 0;
    /// The sounds that the pack holds, in the order of its rows.
    virtual std::vector<int> Keys() const = 0;
    /// One of the sound's clips at random; none, with a warning, for a sound that the pack lacks.
    const engine::AudioClip* Pick(int sound) const;

protected:
    AnySoundsPack(std::string_view keyName, const engine::EnumTable& keys) : _keyName(keyName), _keys(keys) {}
    ~AnySoundsPack() = default;

private:
    std::string_view _keyName;
    const engine::EnumTable& _keys;
};

/// The interchangeable clips of each sound of the family that `T` keys, and the mixer group that plays them.
template <SoundKey T>
class SoundsPackDataBase final : public AnySoundsPack {
public:
    using ClipVector = std::vector<const engine::AudioClip*>;

    /// One row of the pack: a sound and its clips.
    struct SoundTypeAndClip {
        /// A label that says which sound the row is.
        std::string name;
        T soundType{};
        std::vector<const engine::AudioClip*> clips;

        T SoundType() const { return soundType; }
        const std::vector<const engine::AudioClip*>& Clips() const { return clips; }
        void UpdateName() { name = engine::NameOf(soundType); }
    };

    SoundsPackDataBase(std::vector<SoundTypeAndClip> rows, lumbrook::MixerGroup group)
        : AnySoundsPack(PackOf(T{}).keyName, engine::TableOf<T>()), sounds(std::move(rows)), mixerGroup(group) {}

    /// The game's pack, with a row for each sound whose clips the content holds: the clip named after the sound in
    /// the pack's folder, then any more with "_2", "_3", … appended.
    static const SoundsPackDataBase& Get() {
        static const SoundsPackDataBase pack(FromContent(), PackOf(T{}).mixerGroup);
        return pack;
    }

    /// Built from the rows when first asked for, and kept.
    const std::map<T, ClipVector>& Sounds() const {
        if (!soundsMap) {
            soundsMap.emplace();
            for (const SoundTypeAndClip& row : sounds) {
                // A repeated row is a set-up error. It is reported and the first row kept, where failing the whole
                // map would silence every sound of the pack and throw from whatever first plays one.
                if (!soundsMap->try_emplace(row.soundType, row.clips).second) {
                    LogDuplicate(engine::NameOf(row.soundType));
                }
            }
        }
        return *soundsMap;
    }
    ClipList Clips(T sound) const {
        const auto entry = Sounds().find(sound);
        return entry == Sounds().end() ? ClipList() : ClipList(entry->second);
    }

    lumbrook::MixerGroup MixerGroup() const override { return mixerGroup; }
    ClipList ClipsOf(int sound) const override { return Clips(static_cast<T>(sound)); }
    std::vector<int> Keys() const override {
        std::vector<int> keys;
        for (const auto& [sound, clips] : Sounds()) {
            keys.push_back(static_cast<int>(sound));
        }
        return keys;
    }

    std::vector<SoundTypeAndClip> sounds;
    lumbrook::MixerGroup mixerGroup;

private:
    static std::vector<SoundTypeAndClip> FromContent() {
        std::vector<SoundTypeAndClip> rows;
        for (const int key : engine::TableOf<T>().Values()) {
            SoundTypeAndClip row{.soundType = static_cast<T>(key)};
            row.UpdateName();
            row.clips = FindClips(PackOf(T{}).folder, row.name);
            if (!row.clips.empty()) {
                rows.push_back(std::move(row));
            }
        }
        return rows;
    }

    mutable std::optional<std::map<T, ClipVector>> soundsMap;
};

using BeachToysSoundsPackData = SoundsPackDataBase<BeachToySound>;
using CapsuleSoundsPackData = SoundsPackDataBase<CapsuleSounds>;
using CharacterSoundsPackData = SoundsPackDataBase<CharacterSounds>;
using ClawGameSoundsPackData = SoundsPackDataBase<ClawGameSound>;
using ClawSoundsPackData = SoundsPackDataBase<ClawSound>;
using ClawUISoundsPackData = SoundsPackDataBase<ClawUISound>;
using EffectSoundsPackData = SoundsPackDataBase<EffectSound>;
using GiftBoxSoundsPackData = SoundsPackDataBase<GiftBoxSound>;
using HomeToysSoundsPackData = SoundsPackDataBase<HomeToySound>;
using HubSoundsPackData = SoundsPackDataBase<HubSound>;
using HubUISoundsPackData = SoundsPackDataBase<HubUISound>;
using PartySoundsPackData = SoundsPackDataBase<PartySound>;
using UISoundsPackData = SoundsPackDataBase<UISounds>;
using YardToysSoundsPackData = SoundsPackDataBase<YardToySound>;

} // namespace lumbrook
