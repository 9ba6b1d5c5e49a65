#pragma once

#include "engine/core/ref.hpp"

#include <cmath>

namespace engine {

/// A mixer channel: one level for all the sources that play through it.
class AudioGroup : public Tracked {
public:
    /// At this level and below a group is fully silent.
    static constexpr float SILENT_DECIBELS = -80.0f;

    float Decibels() const { return _decibels; }
    void SetDecibels(float decibels) { _decibels = decibels; }
    /// The level as a factor.
    float Gain() const { return _decibels <= SILENT_DECIBELS ? 0.0f : std::pow(10.0f, _decibels / 20.0f); }

private:
    float _decibels = 0.0f;
};

} // namespace engine
