#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

#include <optional>

namespace engine::ui {

/// Scales its node's canvas with the screen. Without one, a canvas unit is a screen pixel.
class CanvasScaler final : public Component {
public:
    explicit CanvasScaler(Vec2 referenceResolution, std::optional<float> match = std::nullopt);

    Vec2 ReferenceResolution() const { return _referenceResolution; }
    /// At 0 the canvas is as wide as the reference, at 1 as high. With none the whole reference always fits in.
    std::optional<float> Match() const { return _match; }
    void SetMatch(std::optional<float> match);

    float ScaleFactor() const;

private:
    void RefitCanvas();

    Vec2 _referenceResolution;
    std::optional<float> _match;
};

} // namespace engine::ui
