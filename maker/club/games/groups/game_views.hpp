#pragma once

#include "engine/ui/graphics/text.hpp"
#include "maker/club/games/groups/base_game_view.hpp"

namespace quillora::subscription {

/// What every card shows of its game.
struct GameBadge {
    engine::ui::Image& icon;
    engine::ui::Text& title;
    engine::ui::Text& subtitle;

    void Show(const GamesTabGame& game) const;
};

class StandardGameView : public BaseGameView {
public:
    StandardGameView(BasicButton& basicButton, const GameBadge& badge)
        : StandardGameView(basicButton, badge, badge.icon) {}

    void Setup(const SharedGame& game) override;
    void Dispose() override { ShowTexture(_badge.icon, nullptr); }

protected:
    StandardGameView(BasicButton& basicButton, const GameBadge& badge, engine::ui::Image& image)
        : BaseGameView(basicButton, image), _badge(badge) {}

private:
    GameBadge _badge;
};

/// A card with a picture above its badge. It becomes as wide as the picture is at the image's height.
class PictureGameView : public StandardGameView {
public:
    using Picture = SharedTexture (GamesTabGame::*)() const;

    PictureGameView(BasicButton& basicButton, const GameBadge& badge, engine::ui::Image& image, Picture picture)
        : StandardGameView(basicButton, badge, image), _picture(picture) {}

    void Setup(const SharedGame& game) override;
    void Dispose() override;
    engine::Vec2 PreferredSize() const override;

private:
    Picture _picture;
};

class TopGameView final : public PictureGameView {
public:
    TopGameView(BasicButton& basicButton, const GameBadge& badge, engine::ui::Image& image)
        : PictureGameView(basicButton, badge, image, &GamesTabGame::TopGamesTexture) {}
};

class NewGameView final : public PictureGameView {
public:
    NewGameView(BasicButton& basicButton, const GameBadge& badge, engine::ui::Image& image)
        : PictureGameView(basicButton, badge, image, &GamesTabGame::NewGamesTexture) {}
};

/// Tells what is new in a game, above a band in the game's accent colour.
class NewContentGameView final : public PictureGameView {
public:
    struct News {
        engine::ui::Text& imageTitle;
        engine::ui::Text& imageDescription;
        engine::ui::Image& bottomGroupBackground;
    };

    NewContentGameView(BasicButton& basicButton, const GameBadge& badge, engine::ui::Image& image, const News& news)
        : PictureGameView(basicButton, badge, image, &GamesTabGame::NewContentTexture), _news(news) {}

    void Setup(const SharedGame& game) override;

private:
    News _news;
    engine::Color _plainColor = _news.bottomGroupBackground.GetColor();
};

} // namespace quillora::subscription
