#include "maker/club/games/groups/base_games_group.hpp"

#include "engine/ui/layout/layout.hpp"
#include "engine/ui/tweens.hpp"
#include "maker/club/tracking/subscription_quill_pulse_analytics.hpp"
#include "maker/club/widgets/basic_button.hpp"
#include "maker/club/widgets/renderer_extensions.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;

constexpr engine::Seconds PREVIEW_TIME = 1.7F;

} // namespace

BaseGamesGroup::BaseGamesGroup(const Definition& definition)
    : _parts(definition), _cards([this]() -> BaseGameView& { return MakeView(); }) {
    if (_parts.moreGamesButton) {
        _parts.moreGamesButton->OnClick.Subscribe(this, [this] { MoreGamesClicked.Raise(*this); });
    }
}

GameList BaseGamesGroup::ValidGames(GameList games) const {
    std::erase_if(games, [this](const SharedGame& game) { return !game->GameAssetsValid(Type()); });
    return games;
}

void BaseGamesGroup::Setup(const GameList& games, const std::string& headerText) {
    Dispose();
    for (const SharedGame& game : ValidGames(games)) {
        _cards.GetView().Setup(game);
    }
    _parts.header.SetText(headerText);
    GetNode().SetActive(!_cards.Views().empty());
    ui::Layout::Rebuild(ScrollRect().Content());
}

void BaseGamesGroup::Dispose() {
    Rewind();
    _cards.ReleaseAll();
}

void BaseGamesGroup::OnUpdate() {
    const float hidden = ScrollRect().Content().Width() - ScrollRect().GetRect().Width();
    ScrollRect().SetMovement(hidden > 0 ? ui::ScrollMovement::Elastic : ui::ScrollMovement::Clamped);
    if (!_animationPlayed && hidden >= _parts.animationPreviewSize &&
        RendererExtensions::IsPartiallyVisible(GetRect())) {
        AnimateScrollRect();
    }
}

void BaseGamesGroup::OnDeactivate() {
    Rewind();
    _animationPlayed = false;
}

BaseGameView& BaseGamesGroup::MakeView() {
    BaseGameView& view = _parts.gameViewPrefab.AddTo(ScrollRect().Content().GetNode());
    view.Clicked.Subscribe(this, &BaseGamesGroup::GameButtonClicked);
    return view;
}

void BaseGamesGroup::GameButtonClicked(const BaseGameView& view) {
    TrackOpenedGameCard(*view.Game(), Type());
    StopAnimation();
    GameClicked.Raise(view.Game());
}

void BaseGamesGroup::AnimateScrollRect() {
    _animationPlayed = true;
    ScrollRect().Content().SetAnchoredX(-_parts.animationPreviewSize);
    _preview = engine::tween::MoveAnchoredX(ScrollRect().Content(), 0, PREVIEW_TIME).SetEase(engine::Ease::InOutQuad);
}

void BaseGamesGroup::Rewind() {
    StopAnimation();
    ScrollRect().StopMovement();
    ScrollRect().Content().SetAnchoredPosition({0, 0});
}

void TrackOpenedGameCard(const GamesTabGame& game, GamesTabGroupType list) {
    SubscriptionQuillPulseAnalytics::OpenedGameCard(std::to_string(game.app_id), engine::ToString(list));
}

} // namespace quillora::subscription
