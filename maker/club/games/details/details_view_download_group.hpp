#pragma once

#include "maker/club/games/groups/game_views.hpp"

namespace quillora::subscription {

/// The head of a game's page, with the button that leads to its store page.
class DetailsViewDownloadGroup final : public engine::Component {
public:
    DetailsViewDownloadGroup(const GameBadge& badge, engine::ui::Text& description, BasicButton& downloadButton);

    void Setup(const SharedGame& shown);
    void Dispose();
    const SharedGame& Game() const { return game; }

    engine::ui::Image& image;
    engine::ui::Text& title;
    engine::ui::Text& subtitle;
    engine::ui::Text& description;
    BasicButton& downloadButton;

private:
    void OpenStoreLink() const;

    SharedGame game;
};

} // namespace quillora::subscription
