#pragma once

#include "engine/core/ref.hpp"
#include "game/foundation/effects/water_squirt_fx.hpp"

#include <deque>
#include <set>

namespace lumbrook::hub {

/// Weak, basic or strong.
WaterSquirtAnimation SplashOfStrength(float strength);

/// A small pool of water squirts. When all are in use, a further one is skipped.
class WaterSplashFXManager : public engine::Tracked {
public:
    static constexpr float WEAK_SPLASH_THRESHOLD = 0.1F;
    static constexpr float BASIC_SPLASH_THRESHOLD = 0.2F;

    void Init(engine::Node& parent, int count);
    void Play(WaterSquirtAnimation animation, engine::Node& at);

private:
    /// None when all are in use.
    WaterSquirtFX* Take();
    void Return(WaterSquirtFX& squirt);

    std::deque<WaterSquirtFX*> _free;
    std::set<WaterSquirtFX*> _inUse;
};

} // namespace lumbrook::hub
