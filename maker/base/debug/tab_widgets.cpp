#include "maker/base/debug/tab_widgets.hpp"

#include "engine/ui/ui.hpp"

namespace quillora::tab {
namespace {

namespace ui = engine::ui;
using engine::Color;

constexpr float FONT_SIZE = 32;
constexpr float CONTROL_HEIGHT = 72;
constexpr float GAP = 16;
constexpr Color HEADING = Color::Hex(0xb9aef0);
constexpr Color CARD = Color::Hex(0xffffff, 0.08F);

} // namespace

ui::LinearLayout& AddPage(Parent parent, std::string_view name) {
    return ui::AddColumn(parent, {.name = name, .anchor = ui::Fill, .spacing = GAP, .align = ui::Top, .stretches = true});
}

ui::LinearLayout& AddSection(Parent parent, std::string_view title, float flex) {
    auto& card = ui::AddColumn(parent, {.name = "Section",
                                        .sprite = ui::RoundedBox(18),
                                        .flex = flex,
                                        .color = CARD,
                                        .padding = {24, 18},
                                        .spacing = GAP,
                                        .align = ui::Top,
                                        .stretches = true});
    ui::AddText(card, {.name = "Heading", .text = title, .fontSize = FONT_SIZE, .color = HEADING, .align = ui::Left});
    return card;
}

ui::LinearLayout& AddControlRow(Parent parent) {
    return ui::AddRow(parent, {.name = "Controls", .spacing = GAP, .align = ui::Left});
}

ui::Text& AddLabel(Parent parent, std::string_view name) {
    return ui::AddText(parent, {.name = name, .fontSize = FONT_SIZE, .align = ui::TopLeft, .isRich = false});
}

ui::Button& AddButton(Parent parent, std::string_view name, std::string_view label, float width) {
    return ui::AddButton(parent, {.name = name,
                                  .sprite = ui::RoundedBox(CONTROL_HEIGHT / 2),
                                  .text = label,
                                  .size = {width, CONTROL_HEIGHT},
                                  .fontSize = FONT_SIZE,
                                  .textColor = ui::WIDGET_INK});
}

ui::TextField& AddField(Parent parent, std::string_view name, std::string_view placeholder) {
    return ui::AddTextField(
        parent,
        {.name = name, .placeholder = placeholder, .size = {200, CONTROL_HEIGHT}, .flex = 1, .fontSize = FONT_SIZE});
}

ui::CheckBox& AddToggle(Parent parent, std::string_view name, std::string_view label) {
    return ui::AddCheckBox(parent, {.name = name, .text = label, .fontSize = FONT_SIZE, .textColor = Color()});
}

} // namespace quillora::tab
