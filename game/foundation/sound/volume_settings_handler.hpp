#pragma once

#include "engine/scene/component.hpp"

namespace lumbrook {

/// Keeps the mixer in line with the player's music and sound switches while it is active.
class VolumeSettingsHandler final : public engine::Component {
public:
    void ToggleSounds(bool value);
    void ToggleMusic(bool value);

    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace lumbrook
