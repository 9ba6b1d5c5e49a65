#pragma once

#include "maker/club/games/groups/game_views.hpp"

namespace quillora::subscription {

/// The head of a game's page, with the button that leads to its store page.
class DetailsViewDownloadGroup final : public engine::Component {
public:
    DetailsViewDownloadGroup(const GameBadge& badge, engine::ui::Text& description, BasicButton& downloadButton);

    void Setup(const SharedGame& game);
    void Dispose();

private:
    void OpenStoreLink() const;

    GameBadge _badge;
    engine::ui::Text& description;
    SharedGame _game;
};

} // namespace quillora::subscription
