#pragma once

#include "engine/input/input.hpp"
#include "engine/ui/widgets/widget.hpp"

namespace engine::ui {

class Text;

enum class FieldContent { Any, Password, Digits, Decimal };

struct TextFieldParts {
    /// Fills a parent that clips it.
    Text& label;
    Text& placeholder;
    /// A child of the label, anchored to its left edge.
    Image& caret;
};

/// One line of editable text. A click gives it the focus; Enter, Escape, a press elsewhere or deactivation ends it.
class TextField final : public Widget, public ClickHandler {
public:
    Event<const std::string&> ValueChanged;
    /// At Enter, before the edit ends.
    Event<const std::string&> Submitted;
    Event<> Focused;
    /// Whenever it loses the focus.
    Event<const std::string&> EditEnded;

    explicit TextField(const TextFieldParts& parts);

    /// The one that has the focus, or none.
    static TextField* Current();

    std::string GetText() const;
    /// Drops the characters that typing would not accept.
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);

    FieldContent Content() const { return _content; }
    void SetContent(FieldContent content);
    void SetMaskCharacter(char32_t character);
    /// 0 for no limit.
    void SetCharacterLimit(size_t limit) { _characterLimit = limit; }
    /// The number of characters before the caret.
    int CaretPosition() const { return static_cast<int>(_caret); }
    Text& Label() const { return _parts.label; }
    Text& Placeholder() const { return _parts.placeholder; }

    bool IsFocused() const { return Current() == this; }
    void Focus();
    void Unfocus();
    /// Takes this frame's typing and blinks the caret; the event system calls it while the field has the focus.
    void Edit(std::span<const Keystroke> keystrokes);

    void OnPointerClick(const PointerEvent& event) override;
    void OnDeactivate() override;

private:
    bool Accepts(char32_t character) const;
    void Insert(std::string_view text);
    /// Returns false for a key that ends the edit.
    bool Command(Key key);
    void FocusNext();
    void Show();

    TextFieldParts _parts;
    std::u32string _text;
    size_t _caret = 0;
    size_t _characterLimit = 0;
    FieldContent _content = FieldContent::Any;
    char32_t _maskCharacter = U'•';
    double _blinkStart = 0;
};

} // namespace engine::ui
