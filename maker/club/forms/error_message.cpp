/*
 * Splits a string of errors at its line breaks, marks the lines for a label, and switches the
 * nodes that show them.
 */
#include "maker/club/forms/error_message.hpp"

#include "engine/core/strings.hpp"

namespace quillora::subscription {

void ErrorMessage::ShowError(std::string_view error) {
    EnableComponents(true);
    std::string text;
    for (const std::string& line : engine::Split(error, SEPERATOR)) {
        // An empty piece adds nothing, so "a\n\nb" gives two marked lines.
        text += line.empty() ? "" : fmt::format("<sprite=0, tint=1>{}{}", line, SEPERATOR);
    }
    textComponent.SetText(text);
}

void ErrorMessage::EnableComponents(bool state) {
    for (engine::Node* node : enableOnDisplay) {
        node->SetActive(state);
    }
}

} // namespace quillora::subscription
