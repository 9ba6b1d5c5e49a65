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

/// The game's icon above its title and subtitle.
class StandardGameView : public BaseGameView {
public:
    StandardGameView(BasicButton& basicButton, const GameBadge& badge)
        : BaseGameView(basicButton, badge.icon), title(badge.title), subtitle(badge.subtitle) {}

    void Setup(const SharedGame& game) override;
    void Dispose() override { ShowTexture(Image(), nullptr); }

    engine::ui::Text& title;
    engine::ui::Text& subtitle;
};

/// A card with a large picture and the game's icon. It becomes as wide as the picture is at its reference height.
class PictureGameView : public BaseGameView {
public:
    using Picture = SharedTexture (GamesTabGame::*)() const;

    void Setup(const SharedGame& game) override;
    void Dispose() override;
    engine::Vec2 PreferredSize() const override;

    engine::ui::Image& icon;

protected:
    PictureGameView(BasicButton& basicButton, engine::ui::Image& image, engine::ui::Image& icon, Picture picture)
        : BaseGameView(basicButton, image), icon(icon), _picture(picture) {}

    /// The height the picture is shown at.
    virtual float ReferenceHeight() const = 0;

private:
    float PreferredWidth() const;

    Picture _picture;
};

/// A picture card whose picture sits in its own holder, above the icon, title and subtitle.
class TitledPictureGameView : public PictureGameView {
public:
    void Setup(const SharedGame& game) override;

    engine::ui::RectTransform& imageHolder;
    engine::ui::Text& title;
    engine::ui::Text& subtitle;

protected:
    TitledPictureGameView(BasicButton& basicButton, const GameBadge& badge, engine::ui::RectTransform& imageHolder,
                          engine::ui::Image& image, Picture picture)
        : PictureGameView(basicButton, image, badge.icon, picture), imageHolder(imageHolder), title(badge.title),
          subtitle(badge.subtitle) {}

    float ReferenceHeight() const override { return imageHolder.Height(); }
};

class TopGameView final : public TitledPictureGameView {
public:
    TopGameView(BasicButton& basicButton, const GameBadge& badge, engine::ui::RectTransform& imageHolder,
                engine::ui::Image& image)
        : TitledPictureGameView(basicButton, badge, imageHolder, image, &GamesTabGame::TopGamesTexture) {}
};

class NewGameView final : public TitledPictureGameView {
public:
    NewGameView(BasicButton& basicButton, const GameBadge& badge, engine::ui::RectTransform& imageHolder,
                engine::ui::Image& image)
        : TitledPictureGameView(basicButton, badge, imageHolder, image, &GamesTabGame::NewGamesTexture) {}
};

/// Tells what is new in a game, above a band in the game's accent colour.
class NewContentGameView final : public PictureGameView {
public:
    struct News {
        engine::ui::Text& imageTitle;
        engine::ui::Text& imageDescription;
        engine::ui::Image& bottomGroupBackground;
    };

    NewContentGameView(BasicButton& basicButton, const GameBadge& badge, engine::ui::RectTransform& imageHolder,
                       engine::ui::Image& image, const News& news)
        : PictureGameView(basicButton, image, badge.icon, &GamesTabGame::NewContentTexture), imageHolder(imageHolder),
          bottomGroupBackground(news.bottomGroupBackground), iconTitle(badge.title), iconSubtitle(badge.subtitle),
          imageTitle(news.imageTitle), imageDescription(news.imageDescription) {}

    void Setup(const SharedGame& game) override;

    engine::ui::RectTransform& imageHolder;
    engine::ui::Image& bottomGroupBackground;
    engine::ui::Text& iconTitle;
    engine::ui::Text& iconSubtitle;
    engine::ui::Text& imageTitle;
    engine::ui::Text& imageDescription;

protected:
    float ReferenceHeight() const override { return Image().GetRect().Height(); }

private:
    engine::Color _plainColor = bottomGroupBackground.GetColor();
};

} // namespace quillora::subscription
