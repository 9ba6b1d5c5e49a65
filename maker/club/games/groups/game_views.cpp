#include "maker/club/games/groups/game_views.hpp"

namespace quillora::subscription {

void GameBadge::Show(const GamesTabGame& game) const {
    ShowTexture(icon, game.IconTexture());
    title.SetText(game.title);
    subtitle.SetText(game.subtitle);
}

void StandardGameView::Setup(const SharedGame& game) {
    BaseGameView::Setup(game);
    _badge.Show(*game);
}

void PictureGameView::Setup(const SharedGame& game) {
    StandardGameView::Setup(game);
    ShowTexture(Image(), ((*game).*_picture)());
    GetRect().SetSize(PreferredSize());
}

void PictureGameView::Dispose() {
    StandardGameView::Dispose();
    ShowTexture(Image(), nullptr);
}

engine::Vec2 PictureGameView::PreferredSize() const {
    const engine::Texture* texture = Image().IsEnabled() ? Image().GetTexture() : nullptr;
    return {texture ? AspectOf(*texture) * Image().GetRect().Height() : GetRect().Width(), GetRect().Height()};
}

void NewContentGameView::Setup(const SharedGame& game) {
    PictureGameView::Setup(game);
    _news.imageTitle.SetText(game->new_content_title);
    _news.imageDescription.SetText(game->new_content_description_short);
    _news.bottomGroupBackground.SetColor(engine::Color::Parse(game->new_content_accent_color).value_or(_plainColor));
}

} // namespace quillora::subscription
