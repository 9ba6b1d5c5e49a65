#pragma once

#include "engine/ui/builders.hpp"
#include "engine/ui/graphics/text.hpp"

#include <array>

namespace quillora::debug {

/// A label with an outline of one pixel: four copies in the outline colour, each a pixel to one side, under the label.
class OutlinedText final : public engine::Component {
public:
    /// The copies in drawing order; the label itself is the last.
    explicit OutlinedText(std::array<engine::ui::Text*, 5> copies) : _copies(copies) {}

    const std::string& GetText() const { return _copies.back()->GetText(); }
    void SetText(std::string_view text);

private:
    std::array<engine::ui::Text*, 5> _copies;
};

struct GUIUtils {
    /// The style's placement and text put the label; its colour fills the letters. Costs five texts.
    static OutlinedText& OutlinedLabel(engine::ui::Parent parent, engine::ui::TextDefinition style,
                                       engine::Color outline);
};

} // namespace quillora::debug
