#include "game/foundation/cheats/cheats_panel.hpp"

#include "engine/core/strings.hpp"
#include "engine/ui/ui.hpp"
#include "maker/base/debug/tab_widgets.hpp"

namespace lumbrook {
namespace {

using namespace engine;

namespace tab = quillora::tab;

constexpr Color PLAIN_COLOR = Color::Hex(0xa4defc);
constexpr Color REQUIRES_ARGUMENTS_COLOR = Color::Hex(0xffb85c);
constexpr float BUTTON_WIDTH = 320;

std::string FormatName(std::string_view command) {
    return ToUpper(ReplaceAll(command, "_", " "));
}

} // namespace

CheatsPanel::CheatsPanel()
    : _sectionHolder(tab::AddPage(GetNode(), "Sections").GetNode()),
      _argumentField(tab::AddField(tab::AddControlRow(_sectionHolder), "Arguments", "Arguments")) {}

void CheatsPanel::SpawnSections(std::span<const DebugCommand> commands) {
    for (const CommandType type : ValuesOf<CommandType>()) {
        Node& buttons = tab::AddControlRow(tab::AddSection(_sectionHolder, NameOf(type))).GetNode();
        for (const DebugCommand& command : commands) {
            if (command.type == type) {
                AddCheatButton(buttons, command);
            }
        }
    }
}

void CheatsPanel::AddCheatButton(Node& section, const DebugCommand& command) {
    ui::Button& button = tab::AddButton(section, command.command, FormatName(command.command), BUTTON_WIDTH);
    button.GetImage()->SetColor(command.requiresArguments ? REQUIRES_ARGUMENTS_COLOR : PLAIN_COLOR);
    button.Clicked.Subscribe(this, [this, command] { CallCommand(command); });
}

std::string CheatsPanel::GetArguments() const {
    return _argumentField.GetText();
}

void CheatsPanel::CallCommand(const DebugCommand& command) const {
    command.callback(command.command + " " + GetArguments());
}

} // namespace lumbrook
