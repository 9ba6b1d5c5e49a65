#pragma once

#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "maker/base/debug/performance/graph.hpp"
#include "maker/base/debug/performance/quill_dragable_ui.hpp"

namespace quillora::debug {

/// The rate of this one frame; 0 if it took no time.
int CurrentFps();

/// A row of the overlay: a figure, a light for the worst of the last minute, and, unfolded below them, that minute's
/// graph.
class Indicator final : public engine::Component {
public:
    /// Without a graph the row is only a figure and a light.
    Indicator(engine::ui::Text& text, engine::ui::Image& image, Graph* graph)
        : text(text), image(image), graph(graph) {}

    /// Shows the line, and with a graph hands the value to it and lights up in the graph's colour.
    void SetValue(std::string_view line, float value) const;
    /// Shows the text and lights up in `color`, leaving the graph as it is.
    void SetValue(engine::Color color, std::string_view line) const;
    /// Shows the graph and makes the row taller by its height.
    void Expand();
    /// Hides the graph and gives its height back.
    void Collapse();

    engine::ui::Text& text;
    engine::ui::Image& image;
    Graph* graph;
    engine::ui::RectTransform* rectTransform = nullptr;
    /// The row's current size.
    engine::Vec2 size{0};

private:
    void OnFirstRun() override;
    void Fold(bool expanded);
};

/// The overlay that shows the frame rate and the memory in use.
class PerformancePopUp final : public QuillDragableUI {
public:
    PerformancePopUp(engine::ui::Button& expandCollapseButton, Indicator& frames, Indicator& memory);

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

    Indicator& frameIndicator;
    Indicator& memoryIndicator;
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
