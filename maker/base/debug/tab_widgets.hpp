#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/ui/widgets/widget_builders.hpp"

/// The pieces from which packages compose their tabs for the debug console's dark background.
namespace quillora::tab {

using engine::ui::Parent;

// Light enough for dark text on them, and for text in them on the background.
inline constexpr engine::Color GREEN = engine::Color::Hex(0x7fe08f);
inline constexpr engine::Color YELLOW = engine::Color::Hex(0xffdf66);
inline constexpr engine::Color RED = engine::Color::Hex(0xff7b7b);
inline constexpr engine::Color ACCENT = engine::Color::Hex(0xb9aef0);
inline constexpr engine::Color BACKGROUND = engine::Color::Hex(0x221d36);
inline constexpr float GAP = 16;

/// A column that fills the tab.
engine::ui::LinearLayout& AddPage(Parent parent, std::string_view name);
/// A card with a heading; what is added to it goes below that.
engine::ui::LinearLayout& AddSection(Parent parent, std::string_view title, float flex = 0);
engine::ui::LinearLayout& AddControlRow(Parent parent);
/// Scrolls in the room that is left in its column.
engine::ui::ScrollView& AddList(Parent parent, std::string_view name);
/// A row of a list: a label, then whatever else is added to it.
engine::ui::LinearLayout& AddListRow(Parent parent, std::string_view name);
/// The label that takes the room left in such a row.
engine::ui::Text& AddRowLabel(Parent row, std::string_view text = {});

/// Shows its text as it is, without reading tags.
engine::ui::Text& AddLabel(Parent parent, std::string_view name, std::string_view text = {});
/// White, so that it can be tinted.
engine::ui::Button& AddButton(Parent parent, std::string_view name, std::string_view label, float width = 170);
/// Takes the room that is left in its row.
engine::ui::TextField& AddField(Parent parent, std::string_view name, std::string_view placeholder);
engine::ui::CheckBox& AddToggle(Parent parent, std::string_view name, std::string_view label);
engine::ui::DropDown& AddChoice(Parent parent, std::string_view name, std::vector<std::string> options);
/// The enumeration's members by name; an option's index is its member's value.
template <engine::NamedEnum E>
engine::ui::DropDown& AddChoice(Parent parent, std::string_view name) {
    std::vector<std::string> options;
    for (const E value : engine::ValuesOf<E>()) {
        options.emplace_back(engine::NameOf(value));
    }
    return AddChoice(parent, name, std::move(options));
}

void Restyle(const engine::ui::Button& button, std::string_view label, engine::Color color = {});
/// "Enabled" on green or "Disabled" on red.
void ShowSwitch(const engine::ui::Button& button, bool enabled);
/// The same, on a switch's label and image.
void ShowSwitch(engine::ui::Text& label, engine::ui::Image& image, bool enabled);
/// Shows `confirmation` on the button for three seconds, then `label`.
void Confirm(const engine::ui::Button& button, std::string_view confirmation, std::string label);
/// The same for a caption.
void Confirm(engine::ui::Text& caption, std::string_view confirmation, std::string label);

/// Whether the view is at its list's end, or within a finger's slip of it.
bool IsAtBottom(const engine::ui::ScrollView& list);
void ScrollToBottom(engine::ui::ScrollView& list);

} // namespace quillora::tab
