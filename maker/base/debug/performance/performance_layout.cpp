/*
 * Builds the overlay's panel as a column: a row for the frame rate, a row for the memory and a
 * button, with the pop-up component added last to tie them together. Each row has a header with a
 * light and a figure, and a graph that stays hidden until the panel unfolds. The bands given here
 * decide both the graph's colours and the light's.
 */
#include "maker/base/debug/performance/performance_layout.hpp"

#include "engine/ui/ui.hpp"
#include "maker/base/debug/performance/performance_pop_up.hpp"
#include "maker/base/debug/tab_widgets.hpp"

namespace quillora::debug {
namespace {

namespace ui = engine::ui;
using engine::Vec2;

constexpr float WIDTH = 520;
constexpr float FONT_SIZE = 24;
constexpr float LEGEND_SIZE = 18;
constexpr float LIGHT_RADIUS = 11;
/// Room for the legends.
constexpr float LEFT_PADDING = 44;
constexpr int TIME_LABELS = 4;
constexpr float ROW_HEIGHT = 32;

// The light gets the plain colour, the band behind the line the same one at an opacity of 0.35.
GraphVerticalSection Band(int value, int size, engine::Color color) {
    return {value, size, color.WithAlpha(0.35F), color};
}

Indicator& AddIndicator(ui::Parent panel, std::string_view name, Graph::Definition definition) {
    // The row unfolds downwards, its graph below the figure.
    auto& row = ui::AddRect(panel, {.name = name, .size = {0, ROW_HEIGHT}});
    auto& header = ui::AddRow(
        row, {.name = "Figure", .anchor = ui::TopEdge, .size = {0, ROW_HEIGHT}, .spacing = 12, .align = ui::Left});
    auto& light =
        ui::AddImage(header, {.name = "Light", .sprite = ui::RoundedBox(LIGHT_RADIUS), .size = Vec2(2 * LIGHT_RADIUS)});
    auto& text = ui::AddText(
        header, {.size = {0, ROW_HEIGHT}, .flex = 1, .fontSize = FONT_SIZE, .align = ui::Left, .wraps = false});
    auto& graph =
        ui::AddRect(
            row,
            {.name = "Chart", .anchor = ui::TopEdge, .position = {0, -ROW_HEIGHT}, .margin = {LEFT_PADDING, 0, 0, 0}})
            .GetNode()
            .Add<Graph>(std::move(definition));
    graph.Background().CreateLegend(
        ui::TextDefinition{.name = "Legend", .fontSize = LEGEND_SIZE, .color = tab::ACCENT, .wraps = false},
        TIME_LABELS);
    // The panel starts folded.
    graph.GetNode().SetActive(false);
    // The indicator holds references to the text and the light and a pointer to the graph, so all
    // three must live as long as it does.
    return row.GetNode().Add<Indicator>(text, light, &graph);
}

} // namespace

engine::Node& BuildPerformancePopUp(engine::Node& canvas) {
    // RESIZE_PADDING is split into 25 above and 25 below, to match the 50 that Resize adds to the
    // rows' heights.
    auto& panel = ui::AddColumn(canvas, {.name = "PerformancePopUp",
                                         .sprite = ui::RoundedBox(20),
                                         .anchor = ui::TopRight,
                                         .position = {-420, -260},
                                         .size = {WIDTH, QuillDragableUI::RESIZE_PADDING},
                                         .color = engine::Color::Hex(0x120f20),
                                         // The panel sizes itself to its rows.
                                         .padding = {16, QuillDragableUI::RESIZE_PADDING / 2},
                                         .stretches = true});
    // Up to 25 is red, up to 45 yellow, above that green. The line starts at the top because the
    // light follows the lowest point: starting at the bottom would light it red.
    Indicator& frames =
        AddIndicator(panel, "Frames",
                     {.sections = {Band(25, 40, tab::RED), Band(45, 40, tab::YELLOW), Band(70, 50, tab::GREEN)},
                      .line = {.startValue = 1}});
    // The thresholds are percentages of the total memory. High is bad here, so the light follows
    // the highest point.
    Indicator& memory =
        AddIndicator(panel, "Memory",
                     {.sections = {Band(25, 60, tab::GREEN), Band(50, 35, tab::YELLOW), Band(100, 35, tab::RED)},
                      .useMaxValueForIndicator = true});
    auto& button = ui::AddButton(panel, {.name = "ExpandCollapse",
                                         .sprite = ui::RoundedBox(21),
                                         .text = "Expand",
                                         .size = {0, 42},
                                         .color = tab::ACCENT.WithAlpha(0.25F),
                                         .fontSize = FONT_SIZE});
    // Has to come last: the constructor sizes the panel from its children, the two rows and the
    // button.
    return panel.GetNode().Add<PerformancePopUp>(button, frames, memory).GetNode();
}

} // namespace quillora::debug
