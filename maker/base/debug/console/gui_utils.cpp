#include "maker/base/debug/console/gui_utils.hpp"

namespace quillora::debug {
namespace {

namespace ui = engine::ui;
using engine::Vec2;

/// Left, right, down, up, and the label itself: each copy draws over the ones before.
constexpr std::array<Vec2, 5> OFFSETS{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}}};

} // namespace

void OutlinedText::SetText(std::string_view text) {
    for (ui::Text* copy : _copies) {
        copy->SetText(text);
    }
}

OutlinedText& GUIUtils::OutlinedLabel(ui::Parent parent, ui::TextDefinition style, engine::Color outline) {
    // The first copy places the label, and the others cover it exactly, a pixel apart.
    const engine::Color color = style.color;
    style.position += OFFSETS.front();
    style.color = outline;
    std::array<ui::Text*, 5> copies{&ui::AddText(parent, style)};
    const std::string name(style.name);
    for (std::size_t copy = 1; copy < copies.size(); ++copy) {
        style.name = copy + 1 == copies.size() ? std::string_view(name) : std::string_view("Outline");
        style.anchor = ui::Fill;
        style.position = OFFSETS.at(copy) - OFFSETS.front();
        style.size = {};
        style.margin = {};
        style.color = copy + 1 == copies.size() ? color : outline;
        copies.at(copy) = &ui::AddText(*copies.front(), style);
    }
    return copies.front()->GetNode().Add<OutlinedText>(copies);
}

} // namespace quillora::debug
