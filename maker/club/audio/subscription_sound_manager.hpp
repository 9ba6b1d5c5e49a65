#pragma once

#include "engine/core/enum_names.hpp"

namespace quillora::subscription {

ENGINE_ENUM(SubscriptionSound, ButtonClick, Cheer, Wrong);

/// The club's own few sounds, apart from the game's sound service. They follow the Sounds switch.
class SubscriptionSoundManager {
public:
    static void AutoInit();
    static void PlaySound(SubscriptionSound sound);
};

} // namespace quillora::subscription
