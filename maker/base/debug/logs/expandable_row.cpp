#include "maker/base/debug/logs/expandable_row.hpp"

namespace quillora::debug {

ExpandableRow::ExpandableRow(engine::ui::Button& button, engine::ui::Text& text, std::string& fullText, bool& showFull)
    : _text(text), _fullText(fullText), _showFull(showFull) {
    button.Clicked.Subscribe(this, &ExpandableRow::Toggle);
}

void ExpandableRow::UpdateText(std::string text) {
    _fullText = std::move(text);
    ShowText();
}

void ExpandableRow::Toggle() {
    _showFull = !_showFull;
    ShowText();
    OnToggled();
}

void ExpandableRow::ShowText() {
    _text.SetText(_showFull ? _fullText : FoldedText());
}

} // namespace quillora::debug
