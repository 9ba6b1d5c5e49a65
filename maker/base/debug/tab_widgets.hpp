#pragma once

#include "engine/ui/widgets/widget_builders.hpp"

/// The pieces from which packages compose their tabs for the debug console's dark background.
namespace quillora::tab {

using engine::ui::Parent;

/// A column that fills the tab.
engine::ui::LinearLayout& AddPage(Parent parent, std::string_view name);
/// A card with a heading; what is added to it goes below that.
engine::ui::LinearLayout& AddSection(Parent parent, std::string_view title, float flex = 0);
engine::ui::LinearLayout& AddControlRow(Parent parent);

/// Shows its text as it is, without reading tags.
engine::ui::Text& AddLabel(Parent parent, std::string_view name);
/// White, so that it can be tinted.
engine::ui::Button& AddButton(Parent parent, std::string_view name, std::string_view label, float width = 170);
/// Takes the room that is left in its row.
engine::ui::TextField& AddField(Parent parent, std::string_view name, std::string_view placeholder);
engine::ui::CheckBox& AddToggle(Parent parent, std::string_view name, std::string_view label);

} // namespace quillora::tab
