#pragma once

#include "engine/core/screen.hpp"
#include "engine/scene/component.hpp"

namespace quillora::debug {

/// What a layout notes about the screen that the console was laid out for. It does nothing by itself.
class CanvasHelper final : public engine::Component {
public:
    engine::Rect safeAreaRect{};
    engine::Orientation orientation = engine::Orientation::LandscapeLeft;
};

} // namespace quillora::debug
