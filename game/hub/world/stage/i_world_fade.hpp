#pragma once

#include "engine/time/time.hpp"

#include <vector>

namespace lumbrook::hub {

class IRenderer;
enum class ColoringType;

/// What tutorials, toys and sequences need of the fade. The calls chain.
class IWorldFade {
public:
    virtual ~IWorldFade() = default;

    virtual IWorldFade& ShowExcept(const std::vector<IRenderer*>& renderers) = 0;
    virtual IWorldFade& SetColoringMode(ColoringType mode) = 0;
    virtual IWorldFade& SetPositionZ(float z) = 0;
    /// To half the look's alpha in 0.35 s, to an alpha in a time, or to an alpha in 0.35 s.
    virtual IWorldFade& PlayAlphaAnimation() = 0;
    virtual IWorldFade& PlayAlphaAnimation(float alpha, engine::Seconds time) = 0;
    virtual IWorldFade& PlayAlphaAnimation(float alpha) = 0;
};

} // namespace lumbrook::hub
