#pragma once

#include "engine/ui/widgets/scroll_view.hpp"
#include "maker/club/media/games_tab_game.hpp"

namespace quillora::subscription {

class BasicButton;

/// What the pages of the Games tab share: a vertical scroll view, and cards that lead to a game.
class GamesTabView : public engine::Component {
public:
    /// When the view is activated, and when it is deactivated.
    engine::Event<> EnabledStateChaged;
    engine::Event<SharedGame> GameClicked;

    void OnActivate() override { EnabledStateChaged.Raise(); }
    void OnDeactivate() override { EnabledStateChaged.Raise(); }

protected:
    explicit GamesTabView(engine::ui::ScrollView& rootScrollRect) : _rootScrollRect(rootScrollRect) {}

    void ScrollToTop();

    engine::ui::ScrollView& _rootScrollRect;
};

/// A page that opens over the main one, and lets go of what it shows when it closes.
class GamesTabSubview : public GamesTabView {
public:
    /// Raised once, and then emptied.
    engine::Event<> OnDispose;

    void Dispose();

    void OnDeactivate() override;

protected:
    GamesTabSubview(engine::ui::ScrollView& rootScrollRect, BasicButton& backButton);

private:
    virtual void DisposeContent() = 0;
};

} // namespace quillora::subscription
