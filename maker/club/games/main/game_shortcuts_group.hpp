#pragma once

#include "engine/scene/node.hpp"
#include "maker/club/media/games_tab_game.hpp"
#include "maker/club/widgets/basic_button.hpp"

namespace quillora::subscription {

/// A button that leads to one group of the main page. It shrinks while held; a tap raises `OnClick`, then clicks.
class GamesGroupShortcutButton final : public engine::Component {
public:
    engine::Event<GamesGroupShortcutButton&> OnClick;

    explicit GamesGroupShortcutButton(GamesTabGroupType type)
        : type(type), clickScaleAnimation(AddButton().GetClickScaleAnimation()) {}

    GamesTabGroupType Type() const { return type; }

private:
    BasicButton& AddButton() {
        BasicButton& button = GetNode().Add<BasicButton>();
        button.OnClick.Subscribe(this, [this] { OnClick.Raise(*this); });
        return button;
    }

    GamesTabGroupType type;
    /// Its button's press effect.
    ClickScaleAnimation& clickScaleAnimation;
};

/// Passes on the taps of its shortcut buttons while it is active.
class GameShortcutsGroup final : public engine::Component {
public:
    engine::Event<GamesTabGroupType> ShortcutClicked;

    explicit GameShortcutsGroup(std::vector<GamesGroupShortcutButton*> shortcutButtons)
        : shortcutButtons(std::move(shortcutButtons)) {}

    void ButtonClicked(GamesGroupShortcutButton& button) { ShortcutClicked.Raise(button.Type()); }

    void OnActivate() override {
        for (GamesGroupShortcutButton* button : shortcutButtons) {
            button->OnClick.Subscribe(this, &GameShortcutsGroup::ButtonClicked);
        }
    }
    void OnDeactivate() override {
        for (GamesGroupShortcutButton* button : shortcutButtons) {
            button->OnClick.Unsubscribe(this);
        }
    }

private:
    std::vector<GamesGroupShortcutButton*> shortcutButtons;
};

} // namespace quillora::subscription
