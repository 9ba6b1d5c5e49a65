#pragma once

#include "engine/ui/graphics/image.hpp"
#include "maker/club/media/games_tab_game.hpp"

namespace quillora::subscription {

class BasicButton;

/// Shows a texture; with none, the image is hidden.
void ShowTexture(engine::ui::Image& image, SharedTexture texture);
/// Width over height.
float AspectOf(const engine::Texture& texture);

/// A card that shows one game and reports taps while it is active.
class BaseGameView : public engine::ui::WithRect<> {
public:
    engine::Event<BaseGameView&> Clicked;

    engine::ui::RectTransform& Root() const { return GetRect(); }
    /// The card's main picture.
    engine::ui::Image& Image() const { return image; }
    const SharedGame& Game() const { return game; }
    virtual void Setup(const SharedGame& shown) { game = shown; }
    /// Lets go of the pictures.
    virtual void Dispose() {}
    virtual engine::Vec2 PreferredSize() const { return GetRect().Size(); }
    void BasicButtonOnClick(BasicButton& button);

    void OnActivate() override;
    void OnDeactivate() override;

protected:
    BaseGameView(BasicButton& basicButton, engine::ui::Image& image) : basicButton(basicButton), image(image) {}

private:
    BasicButton& basicButton;
    engine::ui::Image& image;
    SharedGame game;
};

/// How to make one kind of card.
struct GameViewPrefab {
    engine::Vec2 size;
    BaseGameView& (*build)(engine::ui::RectTransform& root);

    /// Adds a card that hangs by its top left corner.
    BaseGameView& AddTo(engine::Node& parent) const;
};

} // namespace quillora::subscription
