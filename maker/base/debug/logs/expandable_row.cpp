#include "maker/base/debug/logs/expandable_row.hpp"

#include "engine/ui/rect_transform.hpp"

namespace quillora::debug {

ExpandableRow::ExpandableRow(engine::ui::Button& button, engine::ui::Text& text, std::string& fullText, bool& showFull,
                             float extraHeight)
    : _text(text), _fullText(fullText), _showFull(showFull),
      _height(button.GetNode().GetOrAdd<engine::ui::LayoutElement>()), _extraHeight(extraHeight) {
    button.Clicked.Subscribe(this, &ExpandableRow::Toggle);
}

void ExpandableRow::UpdateText(std::string text) {
    _fullText = std::move(text);
    ShowText();
}

void ExpandableRow::OnUpdate() {
    // A new row's text is given its width by the list's first layout after the row starts, and its height depends on
    // it.
    if (_heightPending && _text.GetRect().Width() > 0) {
        FitHeight();
    }
}

void ExpandableRow::Toggle() {
    _showFull = !_showFull;
    ShowText();
    FitHeight();
}

void ExpandableRow::ShowText() {
    _text.SetText(_showFull ? _fullText : FoldedText());
}

void ExpandableRow::FitHeight() {
    _heightPending = false;
    _height.SetPreferred(engine::ui::Vertical, _text.PreferredHeight() + _extraHeight);
}

} // namespace quillora::debug
