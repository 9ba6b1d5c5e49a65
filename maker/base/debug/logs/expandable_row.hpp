#pragma once

#include "engine/ui/graphics/text.hpp"
#include "engine/ui/widgets/button.hpp"

namespace quillora::debug {

/// A row that shows a short form of its text, and all of it after a press.
class ExpandableRow : public engine::Component {
public:
    const std::string& FullText() const { return _fullText; }
    /// An expanded row stays so.
    void UpdateText(std::string text);

protected:
    ExpandableRow(engine::ui::Button& button, engine::ui::Text& text);

    /// What the row shows while folded.
    virtual std::string FoldedText() const = 0;

private:
    void Toggle();
    void ShowText();

    engine::ui::Text& _text;
    std::string _fullText;
    bool _showFull = false;
};

} // namespace quillora::debug
