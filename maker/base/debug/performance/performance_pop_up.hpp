#pragma once

#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "maker/base/debug/performance/graph.hpp"
#include "maker/base/debug/performance/quill_dragable_ui.hpp"

namespace quillora::debug {

/// The rate of this one frame; 0 if it took no time.
int CurrentFps();

/// A row of the overlay: a figure, a light for the worst of the last minute, and that minute's graph.
struct Indicator {
    engine::ui::Text& text;
    engine::ui::Image& image;
    Graph& graph;
    /// The graph with its legends.
    engine::Node& chart;

    void SetValue(std::string_view line, float value) const;
};

/// The overlay that shows the frame rate and the memory in use.
class PerformancePopUp final : public QuillDragableUI {
public:
    PerformancePopUp(engine::ui::Button& expandCollapseButton, const Indicator& frames, const Indicator& memory);

    // Each figure keeps its places in the line, and wraps round where it outgrows them.
    static void WriteFps(std::string& line, int fps);
    /// Megabytes; below 0 if the device does not tell.
    static void WriteMemory(std::string& line, int used, int total);

    void OnFirstRun() override;
    void OnUpdate() override;

private:
    void OnExpand() override { ShowCharts(true); }
    void OnCollapse() override { ShowCharts(false); }
    void ShowCharts(bool shown);

    Indicator _frameIndicator;
    Indicator _memoryIndicator;
    /// Reused, so that no frame allocates a text.
    std::string _line;
    int _totalMemory = 0;
};

} // namespace quillora::debug
