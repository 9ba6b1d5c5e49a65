#pragma once

#include "game/hub/world/occupancy/looping_toy_sound_handler.hpp"

namespace lumbrook::hub {

/// The speaker's loop. It keeps the beat and pitch of the area's music, and ducks that music as it gets louder.
class SpeakerSoundHandler final : public LoopingToySoundHandler {
public:
    using LoopingToySoundHandler::LoopingToySoundHandler;
    ~SpeakerSoundHandler() override;

    void SyncToSoundtrack();
    void Update(float toyIntensity) override;
    void Interrupt() override;
    void Clear() override;

private:
    void SetMusicLevel(float level);

    float _musicLevel = 1;
};

} // namespace lumbrook::hub
