#pragma once

#include "maker/club/games/groups/base_game_view.hpp"

namespace quillora::subscription {

/// One picture of the carousel.
class ImageCarouselChildView final : public engine::ui::WithRect<> {
public:
    explicit ImageCarouselChildView(engine::ui::Image& image) : image(image) {}

    /// A picture that would be too wide shrinks, keeping its shape.
    void Setup(const SharedTexture& texture, float preferredHeight, float maxWidth) {
        const float width = std::min(AspectOf(*texture) * preferredHeight, maxWidth);
        root.SetSize({width, width / AspectOf(*texture)});
        ShowTexture(image, texture);
    }
    void Dispose() {
        ShowTexture(image, nullptr);
        root.GetNode().SetLocalScale({1, 1, 1});
    }

    engine::ui::RectTransform& Root() const { return root; }

    /// Its own rectangle.
    engine::ui::RectTransform& root{GetRect()};

private:
    engine::ui::Image& image;
};

} // namespace quillora::subscription
