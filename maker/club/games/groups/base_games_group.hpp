#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/widgets/scroll_view.hpp"
#include "maker/club/games/groups/base_game_view.hpp"
#include "maker/club/games/view_pool.hpp"

namespace quillora::subscription {

/// A row of cards under a header. A row that is wide enough glides in once when it comes into sight, to show that it
/// scrolls. Its type says which texts and pictures a game needs to be listed.
class BaseGamesGroup : public engine::ui::WithRect<> {
public:
    struct Definition {
        GamesTabGroupType type;
        engine::ui::ScrollView& scrollRect;
        engine::ui::Text& header;
        /// May be none.
        BasicButton* moreGamesButton;
        GameViewPrefab gameViewPrefab;
        engine::Sprite icon;
        float animationPreviewSize = 500;
    };

    engine::Event<BaseGamesGroup&> MoreGamesClicked;
    engine::Event<SharedGame> GameClicked;

    explicit BaseGamesGroup(const Definition& definition);

    GamesTabGroupType Type() const { return _parts.type; }
    engine::ui::ScrollView& ScrollRect() const { return _parts.scrollRect; }
    const GameViewPrefab& GetGameViewPrefab() const { return _parts.gameViewPrefab; }
    const engine::Sprite& Icon() const { return _parts.icon; }
    const std::string& HeaderText() const { return _parts.header.GetText(); }
    GameList ValidGames(GameList games) const;

    /// With no valid game the group hides.
    virtual void Setup(const GameList& games, const std::string& headerText);
    void Dispose();
    void StopAnimation() { _preview.Kill(); }

    void OnUpdate() override;
    void OnDeactivate() override;

private:
    BaseGameView& MakeView();
    void GameButtonClicked(const BaseGameView& view);
    void AnimateScrollRect();
    void Rewind();

    Definition _parts;
    ViewPool<BaseGameView> _cards;
    engine::Tween _preview;
    bool _animationPlayed = false;
};

/// Reports a tap on a card of a group's list.
void TrackOpenedGameCard(const GamesTabGame& game, GamesTabGroupType list);

} // namespace quillora::subscription
