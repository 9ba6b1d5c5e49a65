#pragma once

#include "maker/club/games/groups/base_game_view.hpp"

namespace quillora::subscription {

/// One card of the screenshot row. It owns its screenshot; without one it waits.
class GameScreenshotView final : public engine::ui::WithRect<> {
public:
    struct Definition {
        engine::ui::Image& image;
        BasicButton& button;
        engine::Node& loadingAnimation;
        float defaultRootWidth = 500;
    };

    engine::Event<GameScreenshotView&> Clicked;

    explicit GameScreenshotView(const Definition& definition);

    const SharedTexture& Screenshot() const { return _screenshot; }
    void Setup(SharedTexture screenshot);
    void Dispose() { Setup(nullptr); }

private:
    Definition _parts;
    SharedTexture _screenshot;
};

} // namespace quillora::subscription
