#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/layout/grid_layout.hpp"
#include "engine/ui/widgets/scroll_view.hpp"
#include "maker/club/games/groups/base_game_view.hpp"
#include "maker/club/games/view_pool.hpp"

namespace quillora::subscription {

/// How to make a group's icon, which the more view shows above the group's full list.
struct IconViewPrefab {
    engine::Sprite sprite;

    engine::Node& Instantiate(engine::Node& parent) const;
};

/// What the layout sets on a `BaseGamesGroup`.
struct BaseGamesGroupParts {
    GamesTabGroupType type;
    engine::ui::ScrollView& scrollRect;
    /// Each may be none.
    engine::ui::Text* header;
    BasicButton* moreGamesButton;
    subscription::GameViewPrefab gameViewPrefab;
    subscription::IconViewPrefab iconViewPrefab;
    float animationPreviewSize = 500;
};

/// A row of cards under a header. A row that is wide enough glides in once when it comes into sight, to show that it
/// scrolls. Each kind of group lists only the games that have what its cards show.
class BaseGamesGroup : public engine::ui::WithRect<>, public BaseGamesGroupParts, public ViewPool<BaseGameView> {
public:
    using Definition = BaseGamesGroupParts;

    engine::Event<BaseGamesGroup&> MoreGamesClicked;
    engine::Event<BaseGameView&> GameClicked;

    explicit BaseGamesGroup(const Definition& definition);

    engine::ui::RectTransform& RootRectTransform() const { return rootRectTransform; }
    engine::ui::RectTransform& ScrollRectTransform() const { return scrollRectTransform; }
    engine::ui::ScrollView& ScrollRect() const { return scrollRect; }
    GamesTabGroupType Type() const { return type; }
    const subscription::GameViewPrefab& GameViewPrefab() const { return gameViewPrefab; }
    const subscription::IconViewPrefab& IconViewPrefab() const { return iconViewPrefab; }
    const std::string& HeaderText() const;

    /// Drops the games that lack what the cards show; with none left the group hides.
    virtual void Setup(GameList& games, const std::string& headerText);
    virtual bool GameAssetsValid(const GamesTabGame& /*game*/) const { return true; }
    void Dispose();
    /// A pooled card, or a new one.
    BaseGameView& GetView();
    void MoreGamesButtonClicked(BasicButton& button);
    void GameButtonClicked(BaseGameView& view);
    void StopAnimation() { tweenDescriptor.Kill(); }
    /// Glides the row in from the side.
    void AnimateScrollRect();
    /// Elastic edges only for a row wider than its place.
    void UpdateScrollMovementType();
    /// The glide, once each time the group comes into sight after it was activated.
    void UpdateScrollAnimation();

    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

protected:
    /// The row's content is as high as a card.
    void FitContentToCards();
    const std::vector<BaseGameView*>& Views() const { return views; }

private:
    BaseGameView& MakeView();
    void Rewind();

    /// The cards shown, in order, and those kept for reuse.
    engine::ui::RectTransform& rootRectTransform{GetRect()};
    engine::ui::RectTransform& scrollRectTransform{scrollRect.GetRect()};
    engine::Tween tweenDescriptor;
    bool animationPlayed = false;
};

class TopGamesGroup final : public BaseGamesGroup {
public:
    static constexpr GamesTabGroupType TYPE = GamesTabGroupType::Top;

    using BaseGamesGroup::BaseGamesGroup;

    void Setup(GameList& games, const std::string& headerText) override;
    bool GameAssetsValid(const GamesTabGame& game) const override;
};

class NewGamesGroup final : public BaseGamesGroup {
public:
    static constexpr GamesTabGroupType TYPE = GamesTabGroupType::New;

    using BaseGamesGroup::BaseGamesGroup;

    void Setup(GameList& games, const std::string& headerText) override;
    bool GameAssetsValid(const GamesTabGame& game) const override;
};

class RecommendedGamesGroup final : public BaseGamesGroup {
public:
    static constexpr GamesTabGroupType TYPE = GamesTabGroupType::Recommended;

    using BaseGamesGroup::BaseGamesGroup;

    void Setup(GameList& games, const std::string& headerText) override;
    bool GameAssetsValid(const GamesTabGame& game) const override;
};

class NewContentGameGroup final : public BaseGamesGroup {
public:
    static constexpr GamesTabGroupType TYPE = GamesTabGroupType::Updated;

    using BaseGamesGroup::BaseGamesGroup;

    void Setup(GameList& games, const std::string& headerText) override;
    bool GameAssetsValid(const GamesTabGame& game) const override;
};

/// A group whose cards stand in a grid of two rows, or of one for a single card.
class AllGamesGroup final : public BaseGamesGroup {
public:
    static constexpr GamesTabGroupType TYPE = GamesTabGroupType::All;

    AllGamesGroup(const Definition& definition, engine::ui::GridLayout& layoutGroup)
        : BaseGamesGroup(definition), layoutGroup(layoutGroup) {}

    void Setup(GameList& games, const std::string& headerText) override;
    bool GameAssetsValid(const GamesTabGame& game) const override;

private:
    engine::ui::GridLayout& layoutGroup;
};

/// Reports a tap on a card of a group's list.
void TrackOpenedGameCard(const GamesTabGame& game, GamesTabGroupType list);

} // namespace quillora::subscription
