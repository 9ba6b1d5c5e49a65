/*
 * Keeps one line of text as code points with a caret between them, and draws it through a label, a
 * placeholder and a caret image. Typing, pasting and SetText all pass through Insert, where
 * Accepts filters each character. A single reference holds the focused field, and Focus ends the
 * other field's edit before it takes over. Show brings the picture in line with text, caret and
 * focus.
 */
#include "engine/ui/widgets/text_field.hpp"

#include "engine/core/strings.hpp"
#include "engine/platform/device.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/screen_space.hpp"

namespace engine::ui {
namespace {

constexpr double BLINK_PERIOD = 1.1;
constexpr char32_t DELETE_CHARACTER = 0x7F;

Ref<TextField> focused;

} // namespace

TextField::TextField(const TextFieldParts& parts) : _parts(parts) {
    Show();
}

TextField* TextField::Current() {
    return focused.Get();
}

std::string TextField::GetText() const {
    return EncodeUtf8(_text);
}

void TextField::SetText(std::string_view text) {
    const std::u32string before = _text;
    SetTextSilently(text);
    // Compares the filtered result: setting "12a" on a Digits field that holds "12" raises
    // nothing.
    if (_text != before) {
        ValueChanged.Raise(GetText());
    }
}

void TextField::SetTextSilently(std::string_view text) {
    _text.clear();
    // Insert writes at the caret, and Accepts takes a minus only at position 0, so the caret goes
    // back first.
    _caret = 0;
    Insert(text);
    Show();
}

void TextField::SetContent(FieldContent content) {
    _content = content;
    Show();
}

void TextField::SetMaskCharacter(char32_t character) {
    _maskCharacter = character;
    Show();
}

void TextField::Focus() {
    if (IsFocused() || !IsActiveAndEnabled() || !TakesInput()) {
        return;
    }
    if (focused) {
        focused->Unfocus();
    }
    // The other field's listeners may have closed the form.
    if (!IsActiveAndEnabled()) {
        return;
    }
    focused = this;
    Input::SetWantsText(true);
    _caret = _text.size();
    _blinkStart = Time::RealNow();
    Show();
    Focused.Raise();
}

void TextField::Unfocus() {
    if (IsFocused()) {
        // The focus is gone before the listeners run, so one that calls Unfocus again changes
        // nothing, and one that focuses another field keeps text input switched on.
        focused = nullptr;
        Input::SetWantsText(false);
        Show();
        EditEnded.Raise(GetText());
    }
}

void TextField::Edit(std::span<const Keystroke> keystrokes) {
    if (!TakesInput()) {
        Unfocus();
    }
    // A listener of ValueChanged may take the focus away, and the remaining strokes are then
    // dropped.
    for (auto stroke = keystrokes.begin(); stroke != keystrokes.end() && IsFocused(); ++stroke) {
        const std::u32string before = _text;
        if (const auto* typed = std::get_if<std::string>(&*stroke)) {
            Insert(*typed);
        } else if (!Command(std::get<Key>(*stroke))) {
            return;
        }
        _blinkStart = Time::RealNow();
        if (_text != before) {
            ValueChanged.Raise(GetText());
        }
    }
    // Runs without keystrokes too, which is what makes the caret blink.
    Show();
}

void TextField::OnPointerClick(const PointerEvent& event) {
    const auto point = ScreenToLocal(Label().GetNode(), event.position);
    // Must come before Focus, whose Show may slide the label under the point. Its listeners may
    // also shorten the text, hence the bound below.
    const size_t caret = point ? Label().Block().CaretNear(point->x) : _text.size();
    Focus();
    _caret = std::min(caret, _text.size());
    _blinkStart = Time::RealNow();
    Show();
}

void TextField::OnDeactivate() {
    Widget::OnDeactivate();
    Unfocus();
}

bool TextField::Accepts(char32_t character) const {
    if (_characterLimit > 0 && _text.size() >= _characterLimit) {
        return false;
    }
    const bool isDigit = character >= U'0' && character <= U'9';
    switch (_content) {
    case FieldContent::Digits: return isDigit;
    case FieldContent::Decimal:
        // Pasting "1.2.3" into an empty field leaves "1.23", as the text already holds a point
        // when the second one comes.
        return isDigit ||
               ((character == U'.' || (character == U'-' && _caret == 0)) && _text.find(character) == _text.npos);
    default: return character >= U' ' && character != DELETE_CHARACTER;
    }
}

void TextField::Insert(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) {
        if (Accepts(character)) {
            _text.insert(_caret++, 1, character);
        }
    }
}

bool TextField::Command(Key key) {
    switch (key) {
    case Key::Backspace:
        if (_caret > 0) {
            _text.erase(--_caret, 1);
        }
        return true;
    // The caret never exceeds the size, and at the end of the text erase removes nothing.
    case Key::Delete: _text.erase(_caret, 1); return true;
    case Key::Left: _caret -= _caret > 0 ? 1 : 0; return true;
    case Key::Right: _caret = std::min(_caret + 1, _text.size()); return true;
    case Key::Home: _caret = 0; return true;
    case Key::End: _caret = _text.size(); return true;
    case Key::Paste: Insert(Device::ClipboardText()); return true;
    case Key::Enter:
        Submitted.Raise(GetText());
        Unfocus();
        break;
    case Key::Escape: Unfocus(); break;
    case Key::Tab: FocusNext(); break;
    }
    return false;
}

void TextField::FocusNext() {
    const auto* canvas = GetNode().GetInParents<Canvas>();
    auto fields = (canvas ? canvas->GetNode() : GetNode()).GetAllInChildren<TextField>();
    std::erase_if(fields, [](const TextField* field) { return !field->IsActiveAndEnabled() || !field->TakesInput(); });
    // Wraps around: with fields A, B and C, Tab in C reaches the end and goes to A. A lone field
    // finds itself, and Focus then does nothing.
    const auto next = std::next(std::ranges::find(fields, this));
    (next == fields.end() ? fields.front() : *next)->Focus();
}

void TextField::Show() {
    Text& label = Label();
    label.SetText(
        EncodeUtf8(_content == FieldContent::Password ? std::u32string(_text.size(), _maskCharacter) : _text));
    _parts.placeholder.SetEnabled(_text.empty());
    _parts.caret.SetEnabled(IsFocused() && std::fmod(Time::RealNow() - _blinkStart, BLINK_PERIOD) < BLINK_PERIOD / 2);

    RectTransform& rect = label.GetRect();
    if (!IsFocused()) {
        rect.SetAnchoredX(0);
        return;
    }
    // A long text slides as little as keeps the caret in view.
    const float caretX = label.Block().CaretX(_caret) - rect.LocalRect().x;
    const float room = rect.Width() - _parts.caret.GetRect().Width();
    // With room 200, a caret at 350 and no slide yet, the limits 150 and 350 give 150. Moving the
    // caret back to 160 keeps 150, since the caret is still in view.
    const float slide = Clamp(-rect.AnchoredPosition().x, caretX - room, caretX);
    // This second clamp pulls the text back after deletions, so that no gap opens at its end while
    // its start is hidden.
    rect.SetAnchoredX(-Clamp(slide, 0, std::max(label.Block().CaretX(_text.size()) - rect.LocalRect().x - room, 0.f)));
    _parts.caret.GetRect().SetAnchoredX(caretX);
}

} // namespace engine::ui
