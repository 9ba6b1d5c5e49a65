/*
 * Derives a canvas's scale from the screen size over the reference size, and refits the canvas
 * when the match changes.
 */
#include "engine/ui/canvas_scaler.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/canvas.hpp"

namespace engine::ui {

CanvasScaler::CanvasScaler(Vec2 referenceResolution, std::optional<float> match)
    : _referenceResolution(referenceResolution), _match(match) {}

void CanvasScaler::SetMatch(std::optional<float> match) {
    _match = match;
    RefitCanvas();
}

float CanvasScaler::ScaleFactor() const {
    const Vec2 ratio = Screen::Size() / _referenceResolution;
    // Ratios of 2 and 3 give 2 without a match, and about 2.45 with a match of 0.5.
    return _match ? std::pow(ratio.x, 1 - *_match) * std::pow(ratio.y, *_match) : std::min(ratio.x, ratio.y);
}

void CanvasScaler::RefitCanvas() {
    if (auto* canvas = GetNode().Get<Canvas>()) {
        canvas->Refit();
    }
}

} // namespace engine::ui
