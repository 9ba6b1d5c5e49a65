#pragma once

#include "game/hub/world/occupancy/toy_sound_handler_base.hpp"

namespace lumbrook::hub {

/// Holds one looping sound, whose volume and pitch follow the toy's intensity. With none held every call is safe.
class LoopingToySoundHandler : public ToySoundHandlerBase {
public:
    LoopingToySoundHandler(SoundManager* soundManager, engine::Vec3 soundPosition, float minSoundVolume,
                           float maxSoundVolume);

    void Update(float toyIntensity) override;
    /// Mutes the loop, which keeps playing.
    void Interrupt() override;
    void Resume() override;
    void Clear() override;

protected:
    void Adopt(const std::shared_ptr<CustomizableSound>& sound, std::optional<float> volume) override;

    float _minLoopingSoundVolume;
    float _maxLoopingSoundVolume;
    float _soundVolume;
    std::shared_ptr<CustomizableSound> _customizableSound;
};

} // namespace lumbrook::hub
