#pragma once

#include "engine/ui/graphics/text.hpp"
#include "engine/ui/layout/layout_element.hpp"
#include "engine/ui/widgets/button.hpp"

namespace quillora::debug {

/// A row that shows a short form of its text, and all of it after a press. The row's class holds the whole text and
/// the expanded state under its own names, and hands them in here. The row is as tall as the text it shows, and
/// `extraHeight` more.
class ExpandableRow : public engine::Component {
public:
    /// An expanded row shows the new text at once.
    void UpdateText(std::string text);

    void OnUpdate() override;

protected:
    ExpandableRow(engine::ui::Button& button, engine::ui::Text& text, std::string& fullText, bool& showFull,
                  float extraHeight);

    /// What the row shows while folded.
    virtual std::string FoldedText() const = 0;

private:
    void Toggle();
    void ShowText();
    void FitHeight();

    engine::ui::Text& _text;
    std::string& _fullText;
    bool& _showFull;
    engine::ui::LayoutElement& _height;
    float _extraHeight;
    /// The row has not yet had its first height, which waits for its text's width.
    bool _heightPending = true;
};

} // namespace quillora::debug
