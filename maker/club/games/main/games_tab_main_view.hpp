#pragma once

#include "engine/tween/tween.hpp"
#include "maker/club/games/games_tab_view.hpp"
#include "maker/club/games/nested_scrolling.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {

class BaseGamesGroup;
class GameShortcutsGroup;
class GamesTabAssets;

/// The Games tab's first page: shortcuts, a search button and the groups.
class GamesTabMainView final : public GamesTabView {
public:
    struct Definition {
        engine::ui::ScrollView& rootScrollRect;
        GameShortcutsGroup& shortcutsGroup;
        std::vector<BaseGamesGroup*> groups;
        engine::ui::RectTransform& searchButtonGroup;
        BasicButton& searchButton;
        /// In landscape.
        DynamicSize searchGroupWidth;
    };

    engine::Event<BaseGamesGroup&> MoreGamesButtonClicked;
    engine::Event<> SearchButtonClicked;

    explicit GamesTabMainView(const Definition& definition);

    void Setup(const GamesTabAssets& assets);
    void Dispose();

    void OnActivate() override;

private:
    void Connect(BaseGamesGroup& group);
    void ShortcutClicked(GamesTabGroupType type);
    void TryInitiateScrollToPosAnimation(float elementPos);
    void TryCancelScrollToAnimation() { _scrollToPos.Kill(); }

    Definition _parts;
    NestedScrolling _scrolling;
    engine::Tween _scrollToPos;
};

/// In the current language.
std::string HeaderOfGroup(GamesTabGroupType type);

} // namespace quillora::subscription
