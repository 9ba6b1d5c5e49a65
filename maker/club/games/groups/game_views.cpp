/*
 * Puts a game's pictures and texts on the widgets of a card. Each card's Setup runs its base
 * class's first and then adds what that card shows beyond it. A picture card takes its width from
 * its main picture, so the picture is set before the card is resized.
 */
#include "maker/club/games/groups/game_views.hpp"

namespace quillora::subscription {

void GameBadge::Show(const GamesTabGame& game) const {
    ShowTexture(icon, game.IconTexture());
    title.SetText(game.title);
    subtitle.SetText(game.subtitle);
}

void StandardGameView::Setup(const SharedGame& game) {
    BaseGameView::Setup(game);
    ShowTexture(Image(), game->IconTexture());
    title.SetText(game->title);
    subtitle.SetText(game->subtitle);
}

void PictureGameView::Setup(const SharedGame& game) {
    BaseGameView::Setup(game);
    ShowTexture(Image(), ((*game).*_picture)());
    ShowTexture(icon, game->IconTexture());
    GetRect().SetSize({PreferredWidth(), GetRect().Height()});
}

void PictureGameView::Dispose() {
    ShowTexture(Image(), nullptr);
    ShowTexture(icon, nullptr);
}

float PictureGameView::PreferredWidth() const {
    const engine::Texture* texture = Image().IsEnabled() ? Image().GetTexture() : nullptr;
    // At an aspect of 1.5 and a reference height of 200 the card becomes 300 wide; without a shown
    // picture the base class's width is used.
    return texture ? AspectOf(*texture) * ReferenceHeight() : BaseGameView::PreferredSize().x;
}

engine::Vec2 PictureGameView::PreferredSize() const {
    // This is the test PreferredWidth makes, so width and height fall back to the base class
    // together.
    const bool hasTexture = Image().IsEnabled() && Image().GetTexture() != nullptr;
    return hasTexture ? engine::Vec2(PreferredWidth(), GetRect().Height()) : BaseGameView::PreferredSize();
}

void TitledPictureGameView::Setup(const SharedGame& game) {
    PictureGameView::Setup(game);
    title.SetText(game->title);
    subtitle.SetText(game->subtitle);
}

void NewContentGameView::Setup(const SharedGame& game) {
    PictureGameView::Setup(game);
    iconTitle.SetText(game->title);
    iconSubtitle.SetText(game->subtitle);
    imageTitle.SetText(game->new_content_title);
    imageDescription.SetText(game->new_content_description_short);
    // A colour that does not parse falls back to the template's: the card may be a pooled one still wearing another
    // game's colour.
    bottomGroupBackground.SetColor(engine::Color::Parse(game->new_content_accent_color).value_or(_plainColor));
}

} // namespace quillora::subscription
