#pragma once

#include "game/foundation/sound/sound_keys.hpp"

#include <map>
#include <span>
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

/// The interchangeable clips of each sound of one family. A sound's clips are looked for when it is first asked for.
class SoundsPack {
public:
    SoundsPack(const SoundsPackDefinition& definition, const engine::EnumTable& keys);

    MixerGroup Group() const { return _definition.mixerGroup; }
    /// Empty for a sound that the pack lacks.
    ClipList ClipsOf(int sound) const;
    /// One of the sound's clips at random; none, with a warning, for a sound that the pack lacks.
    const engine::AudioClip* Pick(int sound) const;
    std::span<const int> Keys() const { return _keys.Values(); }

private:
    SoundsPackDefinition _definition;
    const engine::EnumTable& _keys;
    mutable std::map<int, std::vector<const engine::AudioClip*>> _sounds;
};

/// The one pack that the enumeration `T` keys.
template <SoundKey T>
class SoundsPackDataBase final : public SoundsPack {
public:
    static const SoundsPackDataBase& Get() {
        static const SoundsPackDataBase pack;
        return pack;
    }

    ClipList Clips(T sound) const { return ClipsOf(static_cast<int>(sound)); }

private:
    SoundsPackDataBase() : SoundsPack(PackOf(T{}), engine::TableOf<T>()) {}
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
