/*
 * Keeps a fixed number of points, the oldest at the left, and draws them as a line over a graph's
 * bands. AddValue turns a sample into a height by the bands, shifts the heights left in step with
 * the clock, and then finds the lowest and highest points and their colours. Points are kept in
 * screen pixels, so the corners and the canvas scale are read again at each update, and Emit
 * converts back. Init has to create the points before samples count, and the sections must come
 * highest first.
 */
#include "maker/base/debug/performance/ui_line_renderer.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/screen_space.hpp"

namespace quillora::debug {

using engine::Vec2;
using engine::Vec3;
using engine::Vertex;

void UILineRenderer::Init(engine::Seconds secondsToSave, const engine::ui::RectTransform* background) {
    rectTransform = &GetRect();
    parentRectTransform = background;
    if (!parentRectTransform && GetNode().Parent()) {
        parentRectTransform = GetNode().Parent()->Get<engine::ui::RectTransform>();
    }
    UpdateCorners();
    const float height = Height();
    minValue = height;
    // A single point has no neighbour to keep a distance from.
    spaceBetweenPoints = dataLength > 1 ? (maxCorner.x - minCorner.x) / static_cast<float>(dataLength - 1) : 0;
    // The time that one point stands for: a window of 60 s over 120 points gives 0.5 s.
    minTimeForElement = secondsToSave / static_cast<float>(std::max(dataLength, 1));
    data.clear();
    for (int index = 0; index < dataLength; ++index) {
        data.emplace_back(static_cast<float>(index) * spaceBetweenPoints, height * startValue);
    }
}

void UILineRenderer::UpdateCorners() {
    minCorner = engine::ui::ScreenPointOf(GetNode(), Vec3(GetRect().LocalRect().Min(), 0));
    const engine::ui::RectTransform& over = parentRectTransform ? *parentRectTransform : GetRect();
    const auto* canvas = over.GetNode().GetInParents<engine::ui::Canvas>();
    canvasScaleFactor = canvas ? canvas->ScaleFactor() : 1;
    // The size is in canvas units, and the scale turns it into pixels like those of the lower
    // corner.
    maxCorner = minCorner + over.LocalRect().Size() * canvasScaleFactor;
}

void UILineRenderer::SetSections(std::span<const GraphVerticalSection> list) {
    sections.assign(list.begin(), list.end());
    totalSectionsSize = 0;
    // Starts at 1, so that it can be divided by even without sections.
    maxVerticalValue = 1;
    for (const GraphVerticalSection& section : sections) {
        totalSectionsSize += section.size;
        maxVerticalValue = std::max(maxVerticalValue, static_cast<float>(section.value));
    }
}

std::vector<float> UILineRenderer::Heights() const {
    std::vector<float> heights;
    for (const Vec2 point : data) {
        heights.push_back(point.y);
    }
    return heights;
}

void UILineRenderer::AddValue(float value) {
    if (data.empty()) {
        return;
    }
    const float height = RecalculateValue(value);
    const double now = engine::Time::UnscaledNow();
    const double periods = (now - lastUpdated) / minTimeForElement;
    // Whole periods since the last move. A call before one has passed drops its sample and leaves
    // lastUpdated alone, so the time keeps adding up. The upper limit leaves one old height at the
    // left after a long pause.
    const int steps = static_cast<int>(std::clamp<double>(periods, 0, static_cast<double>(data.size() - 1)));
    if (steps == 0) {
        return;
    }
    // The heights move on; the points keep their places along the line.
    for (std::size_t index = 0; index < data.size(); ++index) {
        // With two steps the heights a b c d e become c d e v v, where v is the new one. Going
        // upwards reads each height before it is overwritten.
        const std::size_t from = index + static_cast<std::size_t>(steps);
        data[index].y = from < data.size() ? data[from].y : height;
    }
    const auto [lowest, highest] = std::ranges::minmax(Heights());
    minValue = lowest;
    maxValue = highest;
    minValueColor = GetColorForGraphValue(minValue);
    maxValueColor = GetColorForGraphValue(maxValue);
    lastUpdated = now;
}

// Scales each band on its own, from its lower threshold to its upper. With thresholds of 25, 45
// and 70, sizes of 40, 40 and 50 and a height of 130, a value of 35 is halfway up the second band:
// 40 + 0.5 * 40 = 60.
float UILineRenderer::RecalculateValue(float value) const {
    const float height = Height();
    if (value >= maxVerticalValue) {
        return height;
    }
    if (value <= 0) {
        return 0;
    }
    if (sections.size() < 2) {
        return value / maxVerticalValue * height;
    }
    const float share = height / static_cast<float>(totalSectionsSize);
    int below = 0;
    float floor = 0;
    for (const GraphVerticalSection& section : std::views::reverse(sections)) {
        const auto ceiling = static_cast<float>(section.value);
        if (ceiling >= value) {
            // The value is above the floor by now, so the divisor is not 0, even where two
            // thresholds are equal.
            return share * (static_cast<float>(below) + (value - floor) / (ceiling - floor) * section.size);
        }
        below += section.size;
        floor = ceiling;
    }
    return height;
}

// Takes a height, not a sample, and adds up the bands' shares from the bottom until they reach it.
// A height of 60 in 130 is 0.46: above 0.31 for a first band of 40, within 0.62 for two of them,
// so the second band gives the colour. White is left for when no band reaches it.
engine::Color UILineRenderer::GetColorForGraphValue(float height) const {
    float reached = 0;
    for (const GraphVerticalSection& section : std::views::reverse(sections)) {
        reached += static_cast<float>(section.size) / static_cast<float>(totalSectionsSize);
        if (reached > 0 && reached >= height / Height()) {
            return section.indicatorColor;
        }
    }
    return engine::colors::WHITE;
}

void UILineRenderer::OnUpdate() {
    UpdateCorners();
    // Laid out after it was set up: the points spread out as soon as there is a width to spread over.
    if (spaceBetweenPoints <= 0 && dataLength > 1 && maxCorner.x > minCorner.x) {
        spaceBetweenPoints = (maxCorner.x - minCorner.x) / static_cast<float>(dataLength - 1);
        for (std::size_t index = 0; index < data.size(); ++index) {
            data[index].x = static_cast<float>(index) * spaceBetweenPoints;
        }
    }
}

void UILineRenderer::Emit(engine::DrawList& list) {
    // A line needs two points, and the scale is a divisor below.
    if (data.size() < 2 || canvasScaleFactor <= 0) {
        return;
    }
    // The points are screen pixels from the lower left corner, drawn back into this rectangle's own units.
    const Vec2 origin = GetRect().LocalRect().Min();
    const auto local = [&](Vec2 pixels) { return Vertex{Vec3(origin + pixels / canvasScaleFactor, 0), {}, color}; };
    // The corners lie diagonally off each point, which makes a level stretch lineWidth pixels
    // thick.
    const Vec2 h(lineWidth / 2, lineWidth / 2);
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    for (std::size_t index = 1; index < data.size(); ++index) {
        const Vec2 p = data[index - 1];
        const Vec2 q = data[index];
        // Each stretch has four corners of its own, so 16-bit indices have room for 16,384
        // stretches.
        const auto first = static_cast<std::uint16_t>(vertices.size());
        for (const Vec2 corner : {p + h, p - h, q + h, q - h}) {
            vertices.push_back(local(corner));
        }
        // The corners run from one end to the other, a pair at each.
        for (const int corner : {0, 1, 2, 2, 1, 3}) {
            indices.push_back(static_cast<std::uint16_t>(first + corner));
        }
    }
    list.Add(nullptr, vertices, indices, lineMaterial);
}

} // namespace quillora::debug
