#pragma once

#include "engine/ui/widgets/widget_builders.hpp"
#include "maker/club/forms/error_message.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {

/// The pieces of the account's views and popups, for a column that is `WIDTH` wide. Texts are given by their keys.
namespace form {

using engine::ui::Parent;

inline constexpr float WIDTH = 740;
inline constexpr float CARD_WIDTH = WIDTH + 144;

engine::ui::Image& AddPicture(Parent parent, engine::Sprite sprite);
engine::ui::Text& AddTitle(Parent parent, std::string_view key);
engine::ui::Text& AddDescription(Parent parent, std::string_view key);

engine::ui::TextField& AddEmailField(Parent parent);
engine::ui::TextField& AddPasswordField(Parent parent, std::string_view name, std::string_view key);
/// Six boxes for digits.
engine::ui::TextField& AddCodeField(Parent parent);
/// Enter leads from each field to the next, and in the last presses the button.
void ChainFields(std::initializer_list<engine::ui::TextField*> fields, engine::ui::Button& submit);
/// Links in its label lead to the terms and the privacy policy. Its image is the box's rim.
engine::ui::CheckBox& AddCheckBox(Parent parent, std::string_view name, std::string_view key, float width = WIDTH);
ErrorMessage& AddErrorMessage(Parent parent);

engine::ui::Button& AddButton(Parent parent, std::string_view name, std::string_view key,
                              kit::Pill kind = kit::Pill::Primary, float width = WIDTH);
/// A button that is only a text, and as wide as that.
engine::ui::Button& AddLink(Parent parent, std::string_view name, std::string_view key);

} // namespace form

} // namespace quillora::subscription
