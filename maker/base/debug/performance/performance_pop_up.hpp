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

    /// Shows the line, hands the value to the graph and lights up in the graph's colour.
    void SetValue(std::string_view line, float value) const;
    /// Shows the text and lights up in `color`, leaving the graph as it is.
    void SetValue(engine::Color color, std::string_view line) const;
    /// Shows the graph, which makes the row taller.
    void Expand() const { chart.SetActive(true); }
    void Collapse() const { chart.SetActive(false); }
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
    void OnExpand() override;
    void OnCollapse() override;
    void UpdateFPS();
    void UpdateCurrentMemory();

    Indicator frameIndicator;
    Indicator memoryIndicator;
    // Reused, so that no frame allocates a text.
    std::string frameData = "FPS: ___";
    std::string memoryData = "Memory: _____ MB / _____ MB (__._ %)";
    /// Megabytes.
    int totalMemory = 0;
    int fps = 0;
    /// Of the total memory, 0 to 1.
    float percent = 0;
};

} // namespace quillora::debug
