#pragma once

#include "engine/ui/widgets/scroll_view.hpp"
#include "maker/club/media/games_tab_game.hpp"

namespace quillora::subscription {

class BaseGamesGroup;
class BasicButton;

/// What the pages of the Games tab share: a vertical scroll view, and cards that lead to a game.
///
/// A page with rows of cards gives each drag either to itself or to the row under the finger, by the finger's first
/// movement: sideways goes to the row, anything else to the page.
class GamesTabView : public engine::Component {
public:
    /// When the view is activated, and when it is deactivated.
    engine::Event<> EnabledStateChaged;
    engine::Event<SharedGame> GameClicked;

    void OnActivate() override { EnabledStateChaged.Raise(); }
    void OnDeactivate() override { EnabledStateChaged.Raise(); }

    /// Horizontal when the finger moved further across than up or down.
    static bool IsDragHorizontal(const engine::ui::PointerEvent& data);
    void UpdateScrollValues(const engine::ui::PointerEvent& data);
    void ResetScrollValues();
    /// Lets the rows scroll sideways, and the page up and down, as the flags say.
    void UpdateScrollEnabledState();

protected:
    explicit GamesTabView(engine::ui::ScrollView& rootScrollRect) : rootScrollRect(rootScrollRect) {}

    void ScrollToTop();
    void SetupRootScrollEventTrigger();
    /// A row hands its drags to the page; `group`, where given, stops its preview when a drag may begin.
    void SetupChildScrollEventTrigger(engine::ui::ScrollView& row, BaseGamesGroup* group = nullptr);
    /// Only the main page has a scroll of its own to cancel.
    virtual void TryCancelScrollToAnimation() {}

    engine::ui::ScrollView& rootScrollRect;

private:
    std::vector<engine::ui::ScrollView*> _rows;
    bool verticalScrollEnabled = true;
    bool horizontalScrollEnabled = true;
};

/// A page that opens over the main one, and lets go of what it shows when it closes.
class GamesTabSubview : public GamesTabView {
public:
    /// Raised once, and then emptied.
    engine::Event<> OnDispose;

    void Dispose();
    void BackButtonClicked(BasicButton& button);

    void OnDeactivate() override;

protected:
    GamesTabSubview(engine::ui::ScrollView& rootScrollRect, BasicButton& backButton);

private:
    virtual void DisposeContent() = 0;
};

} // namespace quillora::subscription
