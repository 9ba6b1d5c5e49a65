#pragma once

#include "engine/scene/node.hpp"
#include "maker/club/media/games_tab_game.hpp"
#include "maker/club/widgets/basic_button.hpp"

namespace quillora::subscription {

/// A button that leads to one group of the main page.
class GamesGroupShortcutButton final : public engine::Component {
public:
    engine::Event<GamesGroupShortcutButton&> OnClick;

    explicit GamesGroupShortcutButton(GamesTabGroupType type) : _type(type) {
        GetNode().Add<BasicButton>().OnClick.Subscribe(this, [this] { OnClick.Raise(*this); });
    }

    GamesTabGroupType Type() const { return _type; }

private:
    GamesTabGroupType _type;
};

/// Passes on the taps of the shortcut buttons beneath its node.
class GameShortcutsGroup final : public engine::Component {
public:
    engine::Event<GamesTabGroupType> ShortcutClicked;

    GameShortcutsGroup() {
        for (GamesGroupShortcutButton* button : GetNode().GetAllInChildren<GamesGroupShortcutButton>()) {
            button->OnClick.Subscribe(this, [this, button] { ShortcutClicked.Raise(button->Type()); });
        }
    }
};

} // namespace quillora::subscription
