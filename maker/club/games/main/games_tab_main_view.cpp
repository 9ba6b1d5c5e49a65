#include "maker/club/games/main/games_tab_main_view.hpp"

#include "engine/ui/tweens.hpp"
#include "maker/club/games/groups/base_games_group.hpp"
#include "maker/club/games/main/game_shortcuts_group.hpp"
#include "maker/club/layout/simple_layouts.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"
#include "maker/club/media/games_tab_assets.hpp"
#include "maker/club/tracking/subscription_quill_pulse_analytics.hpp"

namespace quillora::subscription {
namespace {

/// How far below the page's top a shortcut leaves its group.
constexpr float LANDING_GAP = 40;
constexpr engine::Seconds LONGEST_SCROLL_TIME = 0.5F;
/// Shorter scrolls take less time.
constexpr float LONG_SCROLL = 500;

} // namespace

GamesTabMainView::GamesTabMainView(const Definition& definition)
    : GamesTabView(definition.rootScrollRect), _parts(definition), _scrolling(_rootScrollRect) {
    _parts.searchButton.OnClick.Subscribe(this, [this] { SearchButtonClicked.Raise(); });
    _parts.shortcutsGroup.ShortcutClicked.Subscribe(this, &GamesTabMainView::ShortcutClicked);
    _rootScrollRect.PotentialDrag.Subscribe(this, &GamesTabMainView::TryCancelScrollToAnimation);
    for (BaseGamesGroup* group : _parts.groups) {
        Connect(*group);
        group->GetNode().SetActive(false);
    }
}

void GamesTabMainView::Setup(const GamesTabAssets& assets) {
    for (BaseGamesGroup* group : _parts.groups) {
        group->Setup(assets.GamesOfGroup(group->Type()), HeaderOfGroup(group->Type()));
    }
    // A group must stand in its place before it asks whether it is in sight.
    _rootScrollRect.Content().GetNode().Get<SimpleVerticalLayout>()->Arrange();
}

void GamesTabMainView::Dispose() {
    for (BaseGamesGroup* group : _parts.groups) {
        group->Dispose();
        group->GetNode().SetActive(false);
    }
    TryCancelScrollToAnimation();
    ScrollToTop();
}

void GamesTabMainView::OnActivate() {
    GamesTabView::OnActivate();
    if (!SubscriptionRoot::PortraitMode()) {
        _parts.searchButtonGroup.SetWidth(SubscriptionRoot::GetDynamicSize(_parts.searchGroupWidth));
    }
}

void GamesTabMainView::Connect(BaseGamesGroup& group) {
    group.MoreGamesClicked.Subscribe(this, [this, &group] { MoreGamesButtonClicked.Raise(group); });
    group.GameClicked.Subscribe(this, [this](const SharedGame& game) { GameClicked.Raise(game); });
    group.ScrollRect().PotentialDrag.Subscribe(&group, &BaseGamesGroup::StopAnimation);
    _scrolling.AddRow(group.ScrollRect());
}

void GamesTabMainView::ShortcutClicked(GamesTabGroupType type) {
    SubscriptionQuillPulseAnalytics::CategorySelected(engine::ToString(type));
    if (const auto group = std::ranges::find(_parts.groups, type, &BaseGamesGroup::Type);
        group != _parts.groups.end()) {
        TryInitiateScrollToPosAnimation((*group)->GetRect().AnchoredPosition().y);
    }
}

void GamesTabMainView::TryInitiateScrollToPosAnimation(float elementPos) {
    engine::ui::RectTransform& content = _rootScrollRect.Content();
    const float limit = std::abs(content.Height() - _rootScrollRect.Viewport().Height());
    const float target = std::min(std::abs(elementPos) - LANDING_GAP, limit);
    const float distance = std::abs(std::abs(content.AnchoredPosition().y) - target);
    TryCancelScrollToAnimation();
    if (distance > 0) {
        const engine::Seconds duration = LONGEST_SCROLL_TIME * engine::InverseLerp(0.0F, LONG_SCROLL, distance);
        _scrollToPos = engine::tween::MoveAnchoredY(content, target, duration).SetEase(engine::Ease::InOutCubic);
    }
}

std::string HeaderOfGroup(GamesTabGroupType type) {
    constexpr std::array KEYS{"all_games_header", "top_games_header", "new_games_header", "recommended_games_header",
                              "new_content_games_header"};
    return Translate(KEYS.at(static_cast<std::size_t>(type)));
}

} // namespace quillora::subscription
