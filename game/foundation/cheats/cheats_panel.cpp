#include "game/foundation/cheats/cheats_panel.hpp"

#include "engine/core/strings.hpp"
#include "engine/ui/ui.hpp"
#include "engine/ui/widgets/widget_builders.hpp"

namespace lumbrook {
namespace {

using namespace engine;

constexpr Color PLAIN_COLOR = Color::Hex(0x4c82e8);
constexpr Color REQUIRES_ARGUMENTS_COLOR = Color::Hex(0xe07a2a);
constexpr Vec2 BUTTON_SIZE{400, 100};
constexpr float GAP = 20;

std::string FormatName(std::string_view command) {
    return ToUpper(ReplaceAll(command, "_", " "));
}

} // namespace

CheatsPanel::CheatsPanel()
    : _sectionHolder(ui::AddColumn(GetNode(), {.name = "Sections",
                                               .anchor = ui::Fill,
                                               .padding = GAP,
                                               .spacing = GAP,
                                               .align = ui::TopLeft,
                                               .stretches = true})
                         .GetNode()),
      _argumentField(ui::AddTextField(_sectionHolder, {.name = "Arguments", .placeholder = "Arguments", .size = {800, 90}})) {}

void CheatsPanel::SpawnSections(std::span<const DebugCommand> commands) {
    for (const CommandType type : ValuesOf<CommandType>()) {
        ui::AddText(_sectionHolder, {.name = "Title", .text = NameOf(type), .fontSize = 44, .align = ui::Left});
        ui::GridLayout& buttons = ui::AddGrid(
            _sectionHolder, {.name = NameOf(type), .cellSize = BUTTON_SIZE, .spacing = Vec2(GAP), .align = ui::TopLeft});
        for (const DebugCommand& command : commands) {
            if (command.type == type) {
                AddCheatButton(buttons.GetNode(), command);
            }
        }
    }
}

void CheatsPanel::AddCheatButton(Node& section, const DebugCommand& command) {
    const std::string label = FormatName(command.command);
    ui::AddButton(section, {.name = command.command,
                            .sprite = ui::RoundedBox(GAP),
                            .text = label,
                            .size = BUTTON_SIZE,
                            .color = command.requiresArguments ? REQUIRES_ARGUMENTS_COLOR : PLAIN_COLOR,
                            .fontSize = 38})
        .Clicked.Subscribe(this, [this, command] { command.callback(command.command + " " + _argumentField.GetText()); });
}

} // namespace lumbrook
