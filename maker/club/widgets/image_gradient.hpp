#pragma once

#include "engine/ui/graphics/image.hpp"

namespace quillora::subscription {

/// Colours the corners of its node's image; of a sliced one, only those of the first quad.
class ImageGradient final : public engine::Component {
public:
    struct Corners {
        engine::Color topLeftColor = engine::colors::WHITE;
        engine::Color topRightColor = engine::colors::BLACK;
        engine::Color bottomLeftColor = engine::colors::WHITE;
        engine::Color bottomRightColor = engine::colors::BLACK;
    };

    explicit ImageGradient(const Corners& corners) : _corners(corners) {}

    void OnActivate() override;
    void OnDeactivate() override { _image.SetMeshEffect({}); }

private:
    engine::ui::Image& _image = *GetNode().Get<engine::ui::Image>();
    Corners _corners;
};

} // namespace quillora::subscription
