#pragma once

#include "engine/scene/component.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"

namespace lumbrook {

/// Keeps the mixer in line with the player's music and sound switches while it is active.
class VolumeSettingsHandler final : public engine::Component {
public:
    /// The switches click from `soundsPack`.
    explicit VolumeSettingsHandler(const UISoundsPackData& soundsPack = UISoundsPackData::Get())
        : _soundsPack(soundsPack) {}

    void ToggleSounds(bool value);
    void ToggleMusic(bool value);

    void OnActivate() override;
    void OnDeactivate() override;

private:
    const UISoundsPackData& _soundsPack;
};

} // namespace lumbrook
