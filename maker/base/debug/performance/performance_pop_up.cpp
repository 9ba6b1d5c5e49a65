/*
 * Turns each frame's rate and memory use into a line of text and a value, and passes both to an
 * indicator, which shows the text, feeds its graph and takes the light's colour from it. Folding
 * starts in the base class, whose button leads to OnExpand or OnCollapse; these show or hide both
 * graphs and change the height of their rows.
 */
#include "maker/base/debug/performance/performance_pop_up.hpp"

#include "engine/platform/device.hpp"
#include "maker/base/native/quill_tools.hpp"

namespace quillora::debug {
namespace {

// Each range is the first number too wide for its place in the line, so a remainder by it keeps
// the line's width.
constexpr int FPS_RANGE = 1000;
constexpr int MEGABYTE_RANGE = 100'000;
constexpr int PER_MILLE = 1000;

float ShareOf(int used, int total) {
    return used >= 0 && total > 0 ? static_cast<float>(used) / static_cast<float>(total) : 0;
}

} // namespace

int CurrentFps() {
    // The small addition mends float rounding: a frame of exactly 1/60 s is a hair longer as a float, and 60 frames a
    // second would otherwise read as 59.
    constexpr float ROUNDING = 0.001F;
    const engine::Seconds frame = engine::Time::UnscaledDelta();
    return frame > 0 ? static_cast<int>(1 / frame + ROUNDING) : 0;
}

void Indicator::SetValue(std::string_view line, float value) const {
    if (!graph) {
        text.SetText(line);
        return;
    }
    // The value goes in first, so that the colour read next can already reflect it.
    graph->AddValue(value);
    SetValue(graph->GetColorForIndicator(), line);
}

void Indicator::SetValue(engine::Color color, std::string_view line) const {
    text.SetText(line);
    image.SetColor(color);
}

void Indicator::OnFirstRun() {
    rectTransform = &GetNode().GetOrAdd<engine::ui::RectTransform>();
    size = rectTransform->LocalRect().Size();
    if (graph) {
        graph->Init();
    }
}

void Indicator::Expand() {
    Fold(true);
}

void Indicator::Collapse() {
    Fold(false);
}

// Adds or takes off the graph's height, so the two states must alternate: a second Expand in a row
// would add it twice. Before the first run only the graph is switched, as the row's size is not
// known yet.
void Indicator::Fold(bool expanded) {
    if (!graph) {
        return;
    }
    graph->GetNode().SetActive(expanded);
    if (rectTransform) {
        size.y += (expanded ? 1 : -1) * graph->GetRect().Height();
        rectTransform->SetHeight(size.y);
    }
}

PerformancePopUp::PerformancePopUp(engine::ui::Button& expandCollapseButton, Indicator& frames, Indicator& memory)
    : QuillDragableUI(expandCollapseButton), frameIndicator(frames), memoryIndicator(memory) {
    Resize();
}

void PerformancePopUp::WriteFps(std::string& line, int fps) {
    line.clear();
    // At least two digits, with a space for a missing third: 7 gives " 07", 144 gives "144", and
    // 1234 wraps to "234".
    const int shown = fps % FPS_RANGE;
    fmt::format_to(std::back_inserter(line), "FPS: {}{:02}", shown < 100 ? " " : "", shown);
}

void PerformancePopUp::WriteMemory(std::string& line, int used, int total) {
    if (used < 0 || total <= 0) {
        line = "Memory: _____ MB / _____ MB (__._ %)";
        return;
    }
    line.clear();
    // Cut to tenths of a percent: 1536 of 4096 MB is 375 per mille, shown as 37.5 %.
    const int perMille = static_cast<int>(ShareOf(used, total) * PER_MILLE) % PER_MILLE;
    fmt::format_to(std::back_inserter(line), "Memory: {:5} MB / {:5} MB ({:2}.{} %)", used % MEGABYTE_RANGE,
                   total % MEGABYTE_RANGE, perMille / 10, perMille % 10);
}

void PerformancePopUp::OnFirstRun() {
    // The system's figure stands until the native side gives its own.
    totalMemory = engine::Device::MemoryMegabytes();
    if (QuillTools* tools = QuillTools::Instance()) {
        totalMemory = tools->GetTotalAvailableMemory();
    }
}

void PerformancePopUp::OnUpdate() {
    UpdateFPS();
    UpdateCurrentMemory();
    frameIndicator.SetValue(frameData, static_cast<float>(fps));
    memoryIndicator.SetValue(memoryData, percent * 100);
}

void PerformancePopUp::OnExpand() {
    frameIndicator.Expand();
    memoryIndicator.Expand();
}

void PerformancePopUp::OnCollapse() {
    frameIndicator.Collapse();
    memoryIndicator.Collapse();
}

void PerformancePopUp::UpdateFPS() {
    fps = CurrentFps();
    WriteFps(frameData, fps);
}

void PerformancePopUp::UpdateCurrentMemory() {
    QuillTools* tools = QuillTools::Instance();
    // Below 0 means unknown: the line then shows blanks, and the share becomes 0.
    const int used = tools ? tools->GetCurrentlyUsedMemory() : -1;
    WriteMemory(memoryData, used, totalMemory);
    percent = ShareOf(used, totalMemory);
}

} // namespace quillora::debug
