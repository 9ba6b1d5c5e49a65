/*
 * Runs the first page of the Games tab. It passes the taps on its groups' buttons, cards and
 * search button on as events of the page, fills the groups with short lists and scrolls to a group
 * when its shortcut is tapped. The five groups are also kept in one list, which the set-up, the
 * disposal and the lookup of a shortcut's target share. One tween at a time moves the page, and a
 * new scroll or Dispose ends the one before.
 */
#include "maker/club/games/main/games_tab_main_view.hpp"

#include "engine/tween/tweens.hpp"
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
    : GamesTabView(definition.rootScrollRect),
      GamesTabMainViewParts(definition), groups{&allGamesGroup, &newContentGameGroup, &newGamesGroup, &topGamesGroup,
                                                &recommendedGamesGroup},
      scrollableContentParent(rootScrollRect.Viewport()) {
    searchButton.OnClick.Subscribe(this, &GamesTabMainView::SearchButtonClick);
    shortcutsGroup.ShortcutClicked.Subscribe(this, &GamesTabMainView::ShortcutClicked);
    // The new content group has no more button of its own.
    for (BaseGamesGroup* group : std::initializer_list<BaseGamesGroup*>{&topGamesGroup, &newGamesGroup,
                                                                        &recommendedGamesGroup, &allGamesGroup}) {
        group->MoreGamesClicked.Subscribe(this, &GamesTabMainView::MoreGamesButtonClick);
    }
    for (BaseGamesGroup* group : groups) {
        group->GameClicked.Subscribe(this, &GamesTabMainView::GameClick);
        // Dispose brings the groups back to this hidden state.
        group->GetNode().SetActive(false);
    }
    SetupScrollRects();
}

void GamesTabMainView::SetupScrollRects() {
    SetupRootScrollEventTrigger();
    for (BaseGamesGroup* group : groups) {
        SetupChildScrollEventTrigger(group->ScrollRect(), group);
    }
}

void GamesTabMainView::Setup(const GamesTabAssets& assets) {
    using enum GamesTabGroupType;
    constexpr auto SHORT = GamesTabAssets::ListLength::Short;
    for (BaseGamesGroup* group : groups) {
        GameList games = assets.GetGamesFromIDs(assets.GetGameIDsForGroupType(group->Type(), SHORT));
        group->Setup(games, HeaderOfGroup(group->Type()));
    }
}

void GamesTabMainView::Dispose() {
    for (BaseGamesGroup* group : groups) {
        group->Dispose();
        group->GetNode().SetActive(false);
    }
    // A scroll still running would move the page away from the top again once the tab reopens.
    TryCancelScrollToAnimation();
    ScrollToTop();
}

void GamesTabMainView::OnActivate() {
    GamesTabView::OnActivate();
    if (!SubscriptionRoot::PortraitMode()) {
        searchButtonGroup.SetWidth(SubscriptionRoot::GetDynamicSize(narrowSearchGroup, wideSearchGroup));
    }
}

void GamesTabMainView::MoreGamesButtonClick(BaseGamesGroup& group) {
    MoreGamesButtonClicked.Raise(group);
}

void GamesTabMainView::GameClick(BaseGameView& view) {
    GameClicked.Raise(view.Game());
}

void GamesTabMainView::SearchButtonClick(BasicButton& /*button*/) {
    SearchButtonClicked.Raise();
}

void GamesTabMainView::ShortcutClicked(GamesTabGroupType type) {
    SubscriptionQuillPulseAnalytics::CategorySelected(engine::ToString(type));
    // A type that none of the groups has leaves the page where it is, though the tap has been
    // reported by then.
    if (const auto group = std::ranges::find(groups, type, &BaseGamesGroup::Type); group != groups.end()) {
        TryInitiateScrollToPosAnimation((*group)->RootRectTransform().AnchoredPosition().y);
    }
}

// Positions are turned into distances from the top. With a content of 2000 in a viewport of 1200
// the limit is 800: a group at -700 gives the target 660, and one at -1500 is held at 800.
// Starting from 410, the way to 660 is 250, half of LONG_SCROLL, and takes 0.25 seconds.
void GamesTabMainView::TryInitiateScrollToPosAnimation(float elementPos) {
    engine::ui::RectTransform& content = rootScrollRect.Content();
    const float limit = std::abs(content.Height() - scrollableContentParent.Height());
    const float target = std::min(std::abs(elementPos) - LANDING_GAP, limit);
    const float start = std::abs(content.AnchoredPosition().y);
    // Two tweens would both set the content's position, so the old one ends before a new one
    // starts.
    TryCancelScrollToAnimation();
    const engine::Seconds duration =
        LONGEST_SCROLL_TIME * engine::InverseLerp(0.0F, LONG_SCROLL, std::abs(start - target));
    if (duration <= 0) {
        return;
    }
    scrollToPosAnimID =
        engine::tween::Value(content, 0, 1, duration, [&content, start, target](float t) {
            // The easing is applied here, which is why the tween itself runs linearly; another
            // ease on it would bend the motion twice.
            content.SetAnchoredY(engine::Lerp(start, target, engine::Evaluate(engine::Ease::InOutCubic, t)));
        }).SetEase(engine::Ease::Linear);
}

std::string HeaderOfGroup(GamesTabGroupType type) {
    // Looked up by the enum's number, so the keys must keep the order of its values; a number past
    // the last key makes at() throw std::out_of_range.
    constexpr std::array KEYS{"all_games_header", "top_games_header", "new_games_header", "recommended_games_header",
                              "new_content_games_header"};
    return Translate(KEYS.at(static_cast<std::size_t>(type)));
}

} // namespace quillora::subscription
