#pragma once

#include "engine/core/ref.hpp"
#include "game/foundation/sound/customizable_sound.hpp"

namespace lumbrook::claw {

/// The hum of a claw's motor, which gets higher and louder with its speed.
class ClawMoveSound final : public engine::Tracked {
public:
    ~ClawMoveSound() override { _sound.Stop(); }

    void Play();
    /// `speed` is in world units a frame.
    void Update(float speed);
    void FadeOut();

private:
    CustomizableSound _sound;
    float _speed = 0;
};

} // namespace lumbrook::claw
