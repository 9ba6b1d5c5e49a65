#include "maker/base/debug/logs/expandable_row.hpp"

#include "engine/core/strings.hpp"

namespace quillora::debug {

ExpandableRow::ExpandableRow(engine::ui::Button& button, engine::ui::Text& text) : _text(text) {
    button.Clicked.Subscribe(this, &ExpandableRow::Toggle);
}

void ExpandableRow::UpdateText(std::string text) {
    _fullText = std::move(text);
    ShowText();
}

void ExpandableRow::Toggle() {
    _showFull = !_showFull;
    ShowText();
}

void ExpandableRow::ShowText() {
    _text.SetText(_showFull ? std::string(engine::Trim(_fullText)) : FoldedText());
}

} // namespace quillora::debug
