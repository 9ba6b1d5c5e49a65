/*
 * Builds the cheats tab from a list of commands: the panel makes a section for each command type,
 * and the section makes a button for each command. A click takes the reverse path: the button asks
 * its argument source for the field's text, joins it to the command word and passes the whole to
 * the command's callback.
 */
#include "game/foundation/cheats/cheats_panel.hpp"

#include "engine/core/strings.hpp"
#include "engine/ui/ui.hpp"
#include "maker/base/debug/tab_widgets.hpp"

#include <vector>

namespace lumbrook {
namespace {

using namespace engine;

namespace tab = quillora::tab;

constexpr Color PLAIN_COLOR = Color::Hex(0xa4defc);
constexpr float BUTTON_WIDTH = 320;

} // namespace

// "add_coins" becomes "ADD COINS".
std::string CheatsButton::FormatName(std::string_view command) {
    return ToUpper(ReplaceAll(command, "_", " "));
}

CheatsButton::CheatsButton(ui::Button& button)
    : _button(button), _text(*button.Label()), _imageRenderer(*button.GetImage()) {
    _imageRenderer.SetColor(PLAIN_COLOR);
}

void CheatsButton::Init(const DebugCommand& command, quillora::CommandCallback callback,
                        ArgumentSource argumentCallback) {
    _commandData = {command, std::move(callback)};
    _argumentCallback = std::move(argumentCallback);
    if (command.requiresArguments) {
        _imageRenderer.SetColor(requiresArgumentsColor);
    }
    _text.SetText(FormatName(command.command));
    _button.Clicked.Subscribe(this, [this] { CallCommand(); });
}

void CheatsButton::CallCommand() const {
    // With 500 in the field this sends "add_coins 500". The field is read at the click, so later
    // edits count.
    _commandData.Callback()(_commandData.Command().command + " " + _argumentCallback());
}

// The node must already have a "Heading" child with a text when this component is added.
CheatsSection::CheatsSection()
    : _title(*GetNode().Find("Heading")->Get<ui::Text>()), _buttonsHolder(tab::AddControlRow(GetNode()).GetNode()) {}

void CheatsSection::Init(std::string_view title, std::span<const DebugCommandData> commands,
                         const ArgumentSource& arguments) {
    _title.SetText(title);
    for (const DebugCommandData& data : commands) {
        ui::Button& button =
            tab::AddButton(_buttonsHolder, data.Command().command, data.Command().command, BUTTON_WIDTH);
        button.GetNode().Add<CheatsButton>(button).Init(data.Command(), data.Callback(), arguments);
    }
}

// The holder has to be initialised before the field, which is placed inside it; the members are
// declared in that order.
CheatsPanel::CheatsPanel()
    : _sectionHolder(tab::AddPage(GetNode(), "Sections").GetNode()),
      _argumentField(tab::AddField(tab::AddControlRow(_sectionHolder), "Arguments", "Arguments")) {}

void CheatsPanel::SpawnSections(std::span<const DebugCommandData> commands) {
    for (const CommandType type : ValuesOf<CommandType>()) {
        // This list lasts for one pass only, which is enough because each button copies its
        // command and callback. A type without commands still gets a section.
        std::vector<DebugCommandData> ofType;
        std::ranges::copy_if(commands, std::back_inserter(ofType),
                             [type](const DebugCommandData& data) { return data.Command().type == type; });
        Node& section = tab::AddSection(_sectionHolder, NameOf(type)).GetNode();
        section.Add<CheatsSection>().Init(NameOf(type), ofType, [this] { return GetArguments(); });
    }
}

std::string CheatsPanel::GetArguments() const {
    return _argumentField.GetText();
}

} // namespace lumbrook
