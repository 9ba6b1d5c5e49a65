/*
 * Turns a row of world points into a band of quads that faces the camera. `JointsThrough` drops
 * repeated points and gives each remaining one its distance along the line and its sideways
 * direction. `EmitRibbon` then walks that distance from 0 to the end, and width, colour and
 * texture position all follow from it.
 */
#include "engine/render/renderers/ribbon_renderer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Nearer points are merged, so that no stretch between joints has zero length to divide by.
constexpr float MIN_STEP = 0.0001f;
// Limits the quads of a long ribbon with tiny tiles: at length 1000 a tile length of 1 becomes 2.
constexpr float MAX_TILES = 500;
/// Long stretches are cut into at least this many, so that the keys of a gradient show.
constexpr float MIN_PIECES = 16;

/// A point of the ribbon's middle line.
struct Joint {
    Vec3 position;
    // Measured along the line from the first point.
    float distance;
    // Points across the band; the width is laid half to each end of it.
    Vec3 side{0};
};

std::vector<Joint> JointsThrough(std::span<const Vec3> points, Vec3 viewDirection) {
    std::vector<Joint> joints;
    for (const Vec3 point : points) {
        if (joints.empty()) {
            joints.push_back({point, 0});
        } else if (const float step = glm::distance(joints.back().position, point); step > MIN_STEP) {
            joints.push_back({point, joints.back().distance + step});
        }
    }
    for (std::size_t i = 1; i < joints.size(); ++i) {
        // The cross product is at right angles to both the view and the stretch, which turns the
        // band's face to the camera.
        const Vec3 side = Normalized(glm::cross(viewDirection, joints[i].position - joints[i - 1].position));
        // An inner joint gets the mean direction of its two stretches, so their quads meet at the
        // bend. The first starts from zero and so takes its only stretch's direction.
        joints[i - 1].side = Normalized(joints[i - 1].side + side);
        joints[i].side = side;
    }
    return joints;
}

} // namespace

RibbonRenderer::RibbonRenderer(RibbonStyle style) : _style(std::move(style)) {
    SetSortingOrder(_style.order);
}

void RibbonRenderer::SetWidth(float start, float end) {
    _style.startWidth = start;
    _style.endWidth = end;
}

void RibbonRenderer::EmitRibbon(DrawList& list, std::span<const Vec3> worldPoints, float widthScale) const {
    const std::vector<Joint> joints = JointsThrough(worldPoints, list.View().forward);
    // One distinct point has no direction, and an infinite length would spoil the divisions below.
    if (joints.size() < 2 || !std::isfinite(joints.back().distance)) {
        return;
    }
    const float length = joints.back().distance;
    const float tile = _style.tileLength > 0 ? std::max(_style.tileLength, length / MAX_TILES) : length;
    // The points are in the world already; `Renderer::Draw` restores the transform afterwards.
    list.SetTransform(Mat4(1));

    // An atlas cannot repeat a sprite, so a quad ends wherever a tile does.
    int tileIndex = 0;
    std::size_t next = 1;
    for (float from = 0; next < joints.size();) {
        const Joint& a = joints[next - 1];
        const Joint& b = joints[next];
        const float tileEnd = tile * static_cast<float>(tileIndex + 1);
        // Ends the quad at the next joint, tile end or sixteenth of the length, whichever comes
        // first. With two joints, length 8 and tiles of 0.75, the cuts fall at 0.5, 0.75, 1.25,
        // 1.5 and so on.
        const float to = std::min({b.distance, tileEnd, from + length / MIN_PIECES});
        const auto corner = [&](float distance, float across) {
            const float t = (distance - a.distance) / (b.distance - a.distance);
            const float width = std::lerp(_style.startWidth, _style.endWidth, distance / length) * widthScale;
            return Vertex{glm::mix(a.position, b.position, t) + glm::mix(a.side, b.side, t) * width * (across - 0.5f),
                          _style.sprite.UvAt({1 - (tileEnd - distance) / tile, across}),
                          _style.colors.At(distance / length)};
        };
        list.AddQuads(_style.sprite.GetTexture(),
                      std::array{corner(from, 0), corner(from, 1), corner(to, 1), corner(to, 0)});
        // A tile and a stretch can end at the same cut, so both may advance in one step.
        tileIndex += to >= tileEnd ? 1 : 0;
        next += to >= b.distance ? 1 : 0;
        from = to;
    }
}

} // namespace engine
