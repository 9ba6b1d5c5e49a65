#pragma once

#include "engine/core/math.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"

#include <optional>

namespace lumbrook::hub {

/// The voice of an occupiable object: it sounds from the object's place, and higher the harder the toy is played.
class ToySoundHandlerBase {
public:
    /// Without a sound manager it stays silent.
    ToySoundHandlerBase(SoundManager* soundManager, engine::Vec3 soundPosition)
        : soundManager(soundManager), _soundPosition(soundPosition) {}
    virtual ~ToySoundHandlerBase() = default;

    /// Plays the object's own sound, a `TSound` of the pack that holds it: once or as a loop, as the handler has it.
    template <SoundKey TSound, std::derived_from<AnySoundsPack> TPack>
    void PlaySound(TSound sound, const TPack& pack, std::optional<float> volume = {}) {
        PackSound fromPack(sound);
        fromPack.pack = &pack;
        PlaySound(fromPack, volume);
    }
    /// A handler that must do more around the start of a sound overrides this one.
    virtual void PlaySound(PackSound sound, std::optional<float> volume = {});
    /// Plays a sound once, whatever the handler, at the pitch of the current intensity.
    void PlayPitchedSound(PackSound sound, float volume) const {
        PlaySound(sound.Clips(), volume, sound.pack->MixerGroup());
    }
    /// One of the clips, once, from the object's place and at the pitch of the current intensity.
    void PlaySound(ClipList clips, float volume, MixerGroup mixerGroup) const;

    virtual void Update(float toyIntensity) { _soundIntensity = toyIntensity; }
    virtual void Interrupt() = 0;
    virtual void Resume() = 0;
    virtual void Clear() = 0;

    float PitchBasedOnIntensity() const { return 1 + SOUND_ENERGY_BASED_PITCH_COF * _soundIntensity; }

protected:
    /// Takes charge of a sound that has just begun.
    virtual void Adopt(const std::shared_ptr<CustomizableSound>& sound, std::optional<float> volume) = 0;

private:
    static constexpr float SOUND_ENERGY_BASED_PITCH_COF = 0.35F;

    SoundManager* soundManager;
    engine::Vec3 _soundPosition;
    float _soundIntensity = 0;
};

/// Lets each sound run out by itself.
class OneShotToySoundHandler final : public ToySoundHandlerBase {
public:
    using ToySoundHandlerBase::ToySoundHandlerBase;

    // A sound that runs out by itself has nothing to mute, restore or stop.
    void Interrupt() override {}
    void Resume() override {}
    void Clear() override {}

private:
    void Adopt(const std::shared_ptr<CustomizableSound>& sound, std::optional<float> volume) override {
        if (sound) {
            sound->SetVolume(volume.value_or(1));
        }
    }
};

} // namespace lumbrook::hub
