#include "maker/base/debug/tab_widgets.hpp"

#include "engine/ui/ui.hpp"

namespace quillora::tab {
namespace {

namespace ui = engine::ui;
using engine::Color;

constexpr float FONT_SIZE = 28;
constexpr float CONTROL_HEIGHT = 60;
constexpr float ROW_GAP = 8;
constexpr Color CARD = Color::Hex(0xffffff, 0.08F);
constexpr float BOTTOM_REACH = 40;
constexpr engine::Seconds CONFIRMATION_TIME = 3;

engine::Routine RestoreLabel(ui::Text* text, std::string label) {
    co_await engine::WaitRealSeconds(CONFIRMATION_TIME);
    text->SetText(label);
}

} // namespace

ui::LinearLayout& AddPage(Parent parent, std::string_view name) {
    return ui::AddColumn(parent,
                         {.name = name, .anchor = ui::Fill, .spacing = GAP, .align = ui::Top, .stretches = true});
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
    ui::AddText(card, {.name = "Heading", .text = title, .fontSize = FONT_SIZE, .color = ACCENT, .align = ui::Left});
    return card;
}

ui::LinearLayout& AddControlRow(Parent parent) {
    return ui::AddRow(parent, {.name = "Controls", .spacing = GAP, .align = ui::Left});
}

ui::ScrollView& AddList(Parent parent, std::string_view name) {
    return ui::AddScrollView(parent, {.name = name, .flex = 1, .spacing = ROW_GAP});
}

ui::LinearLayout& AddListRow(Parent parent, std::string_view name) {
    return ui::AddRow(parent, {.name = name,
                               .sprite = ui::RoundedBox(14),
                               .color = CARD,
                               .padding = {20, 8},
                               .spacing = GAP,
                               .align = ui::Left});
}

ui::Text& AddRowLabel(Parent row, std::string_view text) {
    return ui::AddText(
        row, {.name = "Title", .text = text, .flex = 1, .fontSize = FONT_SIZE, .align = ui::Left, .isRich = false});
}

ui::Text& AddLabel(Parent parent, std::string_view name, std::string_view text) {
    return ui::AddText(parent,
                       {.name = name, .text = text, .fontSize = FONT_SIZE, .align = ui::TopLeft, .isRich = false});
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

ui::DropDown& AddChoice(Parent parent, std::string_view name, std::vector<std::string> options) {
    return ui::AddDropDown(
        parent, {.name = name, .options = std::move(options), .size = {180, CONTROL_HEIGHT}, .fontSize = FONT_SIZE});
}

void Restyle(const ui::Button& button, std::string_view label, Color color) {
    button.Label()->SetText(label);
    button.GetImage()->SetColor(color);
}

void ShowSwitch(const ui::Button& button, bool enabled) {
    ShowSwitch(*button.Label(), *button.GetImage(), enabled);
}

void ShowSwitch(ui::Text& label, ui::Image& image, bool enabled) {
    label.SetText(enabled ? "Enabled" : "Disabled");
    image.SetColor(enabled ? GREEN : RED);
}

void Confirm(const ui::Button& button, std::string_view confirmation, std::string label) {
    Confirm(*button.Label(), confirmation, std::move(label));
}

void Confirm(ui::Text& caption, std::string_view confirmation, std::string label) {
    caption.SetText(confirmation);
    engine::Routines::StopAll(&caption);
    engine::StartAsync(&caption, RestoreLabel(&caption, std::move(label)));
}

bool IsAtBottom(const ui::ScrollView& list) {
    return list.NormalizedPosition(ui::Vertical) * list.Content().Height() <= BOTTOM_REACH;
}

void ScrollToBottom(ui::ScrollView& list) {
    list.SetNormalizedPosition(ui::Vertical, 0);
}

} // namespace quillora::tab
