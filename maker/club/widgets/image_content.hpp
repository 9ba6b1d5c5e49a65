#pragma once

#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/graphics/image.hpp"

namespace quillora::subscription {

/// A banner that shows a downloaded picture and opens a link. Its own rectangle is the frame.
class ImageContent final : public engine::ui::WithRect<>, public engine::ui::ClickHandler {
public:
    /// The image is hidden while there is no picture.
    explicit ImageContent(engine::ui::Image& image) : image(image) { Dispose(); }

    /// With `dynamicSize` the frame's height follows the picture's shape.
    void Setup(std::shared_ptr<engine::Texture> picture, std::string urlLink, bool dynamicSize = true);
    void Dispose();

    void OnUpdate() override;
    void OnPointerClick(const engine::ui::PointerEvent&) override;

private:
    /// The frame.
    engine::ui::RectTransform& root{GetRect()};
    engine::ui::Image& image;
    /// Its own, until the next one or `Dispose`.
    std::shared_ptr<engine::Texture> texture;
    std::string link;
    bool dynamicSize = true;
};

} // namespace quillora::subscription
