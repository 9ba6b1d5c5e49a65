#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"
#include "game/foundation/cheats/debug_command.hpp"

#include <functional>
#include <span>

namespace engine::ui {
class Button;
class Image;
class Text;
class TextField;
} // namespace engine::ui

namespace lumbrook {

/// What a cheat button sends after its command word.
using ArgumentSource = std::function<std::string()>;

/// One cheat's button: it sends its command word with the argument field's text.
class CheatsButton final : public engine::Component {
public:
    explicit CheatsButton(engine::ui::Button& button);

    void Init(const DebugCommand& command, quillora::CommandCallback callback, ArgumentSource argumentCallback);
    /// The command word, a space and the arguments, even when there are none.
    void CallCommand() const;

    /// The background of a button whose command wants arguments.
    engine::Color requiresArgumentsColor = engine::Color::Hex(0xffb85c);

private:
    /// The command word as a label: upper case, with spaces for underscores.
    static std::string FormatName(std::string_view command);

    engine::ui::Button& _button;
    engine::ui::Text& _text;
    engine::ui::Image& _imageRenderer;
    DebugCommandData _commandData;
    ArgumentSource _argumentCallback;
};

/// The buttons of one type of command, under its title.
class CheatsSection final : public engine::Component {
public:
    CheatsSection();

    void Init(std::string_view title, std::span<const DebugCommandData> commands, const ArgumentSource& arguments);

private:
    engine::ui::Text& _title;
    engine::Node& _buttonsHolder;
};

/// The console's cheats tab: one field for arguments, and a section of buttons for each type of command.
class CheatsPanel final : public engine::Component {
public:
    CheatsPanel();

    /// Fills the tab with the commands' buttons.
    void Init(std::span<const DebugCommandData> commands) { SpawnSections(commands); }
    /// A section of buttons for each type of command, in the commands' order.
    void SpawnSections(std::span<const DebugCommandData> commands);
    /// What the field holds now.
    std::string GetArguments() const;

private:
    engine::Node& _sectionHolder;
    engine::ui::TextField& _argumentField;
};

} // namespace lumbrook
