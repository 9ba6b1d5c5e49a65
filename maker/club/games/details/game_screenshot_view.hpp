#pragma once

#include "maker/club/games/groups/base_game_view.hpp"

namespace quillora::subscription {

class ClickScaleAnimation;

/// What the layout sets on a `GameScreenshotView`.
struct GameScreenshotViewParts {
    engine::ui::Image& image;
    BasicButton& button;
    ClickScaleAnimation* clickScaleAnimation = nullptr;
    engine::Node& loadingAnimation;
    /// The card's width while it waits.
    float defaultRootWidth = 500;
};

/// One card of the screenshot row. It owns its screenshot; without one it waits.
class GameScreenshotView final : public engine::ui::WithRect<>, public GameScreenshotViewParts {
public:
    using Definition = GameScreenshotViewParts;

    engine::Event<GameScreenshotView&> Clicked;

    explicit GameScreenshotView(const Definition& definition);

    engine::ui::RectTransform& Root() const { return root; }
    const SharedTexture& Screenshot() const { return screenshot; }
    /// Without a screenshot the card waits, and is not tappable.
    void Setup(SharedTexture texture);
    /// Lets the screenshot go at once and hides the card.
    void Dispose();
    void OnClick(BasicButton& button);
    /// As wide as the screenshot is at the card's height.
    float PreferredWidth() const;
    engine::Vec2 PreferredSize() const { return {PreferredWidth(), root.Height()}; }

    void OnActivate() override;
    void OnDeactivate() override;

    /// Its own rectangle.
    engine::ui::RectTransform& root{GetRect()};

private:
    SharedTexture screenshot;
};

/// How to make a screenshot card.
struct GameScreenshotViewPrefab {
    float rootHeight;
    GameScreenshotView& (*build)(engine::Node& parent);
};

} // namespace quillora::subscription
