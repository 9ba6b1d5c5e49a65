/*
 * Fills a row with cards for a list of games, passes on their taps, and plays a short glide that
 * hints at more cards to the side. Setup first returns the old cards to the pool, then drops
 * unsuitable games from the caller's own list, and takes a card for each game that is left. The
 * kinds of group differ in which games they accept and in how they size their content after the
 * shared Setup. Each frame the group checks its width and visibility to choose the edge behaviour
 * and start the glide.
 */
#include "maker/club/games/groups/base_games_group.hpp"

#include "engine/ui/builders.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/layout/layout_group.hpp"
#include "engine/ui/tweens.hpp"
#include "maker/club/media/catalogue_text.hpp"
#include "maker/club/tracking/subscription_quill_pulse_analytics.hpp"
#include "maker/club/widgets/basic_button.hpp"
#include "maker/club/widgets/renderer_extensions.hpp"

#include <ranges>

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;

constexpr engine::Seconds PREVIEW_TIME = 1.7F;

// The least that every kind of group here asks of a game; some ask for pictures or texts besides.
bool HasTitleAndIcon(const GamesTabGame& game) {
    return !IsBlank(game.title) && !IsBlank(game.large_icon);
}

} // namespace

engine::Node& IconViewPrefab::Instantiate(engine::Node& parent) const {
    // The size matches the icon holder in the bar of the more view.
    return ui::AddImage(parent, {.name = "Icon", .sprite = sprite, .size = {84, 84}}).GetNode();
}

// The base that holds the layout's parts is initialised before the pool, so the scroll view and
// the prefab that MakeView uses are already set.
BaseGamesGroup::BaseGamesGroup(const Definition& definition)
    : BaseGamesGroupParts(definition), ViewPool<BaseGameView>([this]() -> BaseGameView& { return MakeView(); }) {}

void BaseGamesGroup::Setup(GameList& games, const std::string& headerText) {
    Dispose();
    for (auto game = games.rbegin(); game != games.rend(); ++game) {
        if (!GameAssetsValid(**game)) {
            games.erase(std::next(game).base());
        }
    }
    if (games.empty()) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    if (header) {
        header->SetText(headerText);
    }
    for (const SharedGame& game : games) {
        BaseGameView& view = GetView();
        view.Setup(game);
        view.Clicked.Subscribe(this, &BaseGamesGroup::GameButtonClicked);
        // A reused card may still have its old place among its siblings, so it is moved to the end
        // of the cards shown. For the third game there are three cards in use, and the index is 2.
        view.GetNode().SetSiblingIndex(static_cast<int>(views.size()) - 1);
    }
    ui::Layout::Rebuild(ScrollRect().Content());
}

const std::string& BaseGamesGroup::HeaderText() const {
    // Static, because the function returns a reference that must outlive the call when there is no
    // header.
    static const std::string none;
    return header ? header->GetText() : none;
}

void BaseGamesGroup::Dispose() {
    Rewind();
    // Walks a copy, so the loop stays valid even when releasing a card changes the list of cards
    // in use.
    for (BaseGameView* view : std::vector(views)) {
        view->Clicked.Unsubscribe(this);
        ViewPool<BaseGameView>::Release(*view);
    }
}

BaseGameView& BaseGamesGroup::GetView() {
    return ViewPool<BaseGameView>::GetView();
}

void BaseGamesGroup::MoreGamesButtonClicked(BasicButton& /*button*/) {
    MoreGamesClicked.Raise(*this);
}

void BaseGamesGroup::GameButtonClicked(BaseGameView& view) {
    TrackOpenedGameCard(*view.Game(), Type());
    // The glide stops before the listeners hear of the tap, so it doesn't run on while they open
    // the game.
    StopAnimation();
    GameClicked.Raise(view);
}

// Moves the content to the left at once, by 500 unless the layout says otherwise, and lets it
// slide back to 0. It ends at the row's normal start position.
void BaseGamesGroup::AnimateScrollRect() {
    animationPlayed = true;
    ScrollRect().Content().SetAnchoredX(-animationPreviewSize);
    tweenDescriptor =
        engine::tween::MoveAnchoredX(ScrollRect().Content(), 0, PREVIEW_TIME).SetEase(engine::Ease::InOutQuad);
}

void BaseGamesGroup::UpdateScrollMovementType() {
    const bool wider = ScrollRect().Content().Width() > ScrollRectTransform().Width();
    ScrollRect().SetMovement(wider ? ui::ScrollMovement::Elastic : ui::ScrollMovement::Clamped);
}

// The content must exceed the visible width by the whole preview distance, or the glide would
// begin past its end. With a preview of 500, a row 1000 wide needs content of at least 1500;
// content of 1200 scrolls with elastic edges but doesn't glide.
void BaseGamesGroup::UpdateScrollAnimation() {
    if (!animationPlayed && ScrollRect().Content().Width() >= ScrollRectTransform().Width() + animationPreviewSize &&
        RendererExtensions::IsPartiallyVisible(RootRectTransform())) {
        AnimateScrollRect();
    }
}

void BaseGamesGroup::OnActivate() {
    if (moreGamesButton) {
        moreGamesButton->OnClick.Subscribe(this, &BaseGamesGroup::MoreGamesButtonClicked);
    }
}

void BaseGamesGroup::OnDeactivate() {
    Rewind();
    // Lets the glide play again after the next activation.
    animationPlayed = false;
    if (moreGamesButton) {
        moreGamesButton->OnClick.Unsubscribe(this);
    }
}

void BaseGamesGroup::OnUpdate() {
    UpdateScrollMovementType();
    UpdateScrollAnimation();
}

void BaseGamesGroup::FitContentToCards() {
    // Uses the prefab's height, not that of a card, so it works with no cards in the row too.
    ScrollRect().Content().SetSize(ui::Vertical, gameViewPrefab.size.y);
}

BaseGameView& BaseGamesGroup::MakeView() {
    return gameViewPrefab.AddTo(ScrollRect().Content().GetNode());
}

void BaseGamesGroup::Rewind() {
    // The tween has to end first, or it would go on moving the content after the reset.
    StopAnimation();
    ScrollRect().StopMovement();
    ScrollRect().Content().SetAnchoredPosition({0, 0});
}

void TopGamesGroup::Setup(GameList& games, const std::string& headerText) {
    BaseGamesGroup::Setup(games, headerText);
    FitContentToCards();
}

bool TopGamesGroup::GameAssetsValid(const GamesTabGame& game) const {
    return HasTitleAndIcon(game) && !IsBlank(game.top_games_image);
}

void NewGamesGroup::Setup(GameList& games, const std::string& headerText) {
    BaseGamesGroup::Setup(games, headerText);
    FitContentToCards();
}

bool NewGamesGroup::GameAssetsValid(const GamesTabGame& game) const {
    return HasTitleAndIcon(game) && !IsBlank(game.new_games_image);
}

void RecommendedGamesGroup::Setup(GameList& games, const std::string& headerText) {
    BaseGamesGroup::Setup(games, headerText);
    FitContentToCards();
}

bool RecommendedGamesGroup::GameAssetsValid(const GamesTabGame& game) const {
    return HasTitleAndIcon(game);
}

void NewContentGameGroup::Setup(GameList& games, const std::string& headerText) {
    BaseGamesGroup::Setup(games, headerText);
    FitContentToCards();
}

bool NewContentGameGroup::GameAssetsValid(const GamesTabGame& game) const {
    return HasTitleAndIcon(game) && !IsBlank(game.new_content_title) && !IsBlank(game.new_content_description_short) &&
           !IsBlank(game.new_content_image);
}

void AllGamesGroup::Setup(GameList& games, const std::string& headerText) {
    BaseGamesGroup::Setup(games, headerText);
    // Counted after the shared Setup, when unsuitable games are gone: two or more cards give 2,
    // one or none gives 1.
    layoutGroup.SetConstraintCount(Views().size() > 1 ? 2 : 1);
    layoutGroup.SetCellSize(GameViewPrefab().size);
}

bool AllGamesGroup::GameAssetsValid(const GamesTabGame& game) const {
    return HasTitleAndIcon(game);
}

void TrackOpenedGameCard(const GamesTabGame& game, GamesTabGroupType list) {
    // The game's number is sent as text, together with the name of the list it was tapped in.
    SubscriptionQuillPulseAnalytics::OpenedGameCard(std::to_string(game.app_id), engine::ToString(list));
}

} // namespace quillora::subscription
