#pragma once

#include "engine/ui/graphics/text.hpp"
#include "engine/ui/widgets/button.hpp"

namespace quillora::debug {

/// A row that shows a short form of its text, and all of it after a press. The row's class holds the whole text and
/// the expanded state under its own names, and hands them in here.
class ExpandableRow : public engine::Component {
public:
    /// An expanded row shows the new text at once.
    void UpdateText(std::string text);

protected:
    ExpandableRow(engine::ui::Button& button, engine::ui::Text& text, std::string& fullText, bool& showFull);

    /// What the row shows while folded.
    virtual std::string FoldedText() const = 0;
    /// After a press has shown the other text.
    virtual void OnToggled() {}

private:
    void Toggle();
    void ShowText();

    engine::ui::Text& _text;
    std::string& _fullText;
    bool& _showFull;
};

} // namespace quillora::debug
