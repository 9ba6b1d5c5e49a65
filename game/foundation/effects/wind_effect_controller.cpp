/*
 * Fills in one complete set of wind values from the component's settings and gives it to the
 * sprite renderer when the component first runs.
 */
#include "game/foundation/effects/wind_effect_controller.hpp"

namespace lumbrook {

void WindEffectController::OnFirstRun() {
    // Strength is the one value that Definition does not offer, so it is taken from a
    // default-built Wind and keeps the engine's own default.
    const engine::Wind base;
    _spriteRenderer.SetWind(engine::Wind{.strength = base.strength,
                                         .speed = _settings.windSpeed,
                                         .waveSize = _settings.waveSize,
                                         .timeOffset = _settings.timeOffset,
                                         .intensityMask = _settings.intensityMask,
                                         .maskIntensity = _settings.maskIntensity,
                                         .flipMask = _settings.flipMask,
                                         .sineIntensity = _settings.sineIntensity,
                                         .waveAlongX = _settings.waveAlongX,
                                         .waveAlongZ = _settings.waveAlongZ});
}

} // namespace lumbrook
