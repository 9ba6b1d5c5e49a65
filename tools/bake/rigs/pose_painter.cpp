/*
 * Turns a skeleton's state into a list of pieces with sprite names and paints such lists with
 * Cairo. `PlayFor` moves a skeleton on, `CapturePose` records it, and `PosePainter` draws the
 * record later, keeping the renderings it has made.
 */
#include "tools/bake/rigs/pose_painter.hpp"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr float STEP = 1.0f / 120;

Picture Tinted(Picture picture, engine::Color color) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (std::uint32_t& pixel : std::span(picture.Row(y), static_cast<std::size_t>(picture.Width()))) {
            const auto scaled = [&](int shift, float factor) {
                // Colours are premultiplied, so they are scaled by the tint's alpha as well. Under
                // a tint with red 0.5 and alpha 0.5, a red of 128 becomes 32 and an alpha of 255
                // becomes 127. Factors above 1 could spill into the neighbouring channel.
                return static_cast<std::uint32_t>(static_cast<float>(pixel >> shift & 0xff) * factor * color.a)
                       << shift;
            };
            pixel = scaled(24, 1) | scaled(16, color.r) | scaled(8, color.g) | scaled(0, color.b);
        }
    }
    return picture;
}

void DrawPart(cairo_t* canvas, const PosedPart& part, const Rendering& rendering) {
    const glm::mat3& m = part.piece.matrix;
    // A part squashed to nothing has a matrix without an inverse. Cairo would put the canvas into
    // an error state and ignore all later drawing.
    if (std::abs(m[0].x * m[1].y - m[0].y * m[1].x) < 1e-4f) {
        return;
    }
    const auto& [original, box] = rendering;
    Picture picture = Tinted(original, part.piece.color);
    // The second column is negated because pictures run downwards and the rig upwards.
    const cairo_matrix_t matrix{m[0].x, m[0].y, -m[1].x, -m[1].y, m[2].x, m[2].y};
    cairo_save(canvas);
    cairo_transform(canvas, &matrix);
    cairo_translate(canvas, box[0], box[1]);
    cairo_scale(canvas, box[2] / picture.Width(), box[3] / picture.Height());
    cairo_set_operator(canvas, part.piece.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(canvas, cairo_get_target(picture.Canvas().get()), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

} // namespace

// The pose keeps its own list, so a caller can move the skeleton on between captures.
Pose CapturePose(engine::Skeleton& skeleton) {
    Pose pose;
    for (const engine::Skeleton::Piece& piece : skeleton.Pieces()) {
        pose.push_back({piece, skeleton.AttachmentOf(piece.picture).sprite});
    }
    return pose;
}

void PlayFor(engine::Skeleton& skeleton, float seconds) {
    const int steps = static_cast<int>(std::ceil(seconds / STEP));
    for (int index = 0; index < steps; ++index) {
        // The last step takes what is left: 0.02 seconds make two full steps and one of about
        // 0.0033.
        skeleton.Advance(std::min(seconds - static_cast<float>(index) * STEP, STEP));
        skeleton.Pieces();
    }
}

const Rendering* PosePainter::RenderingOf(const std::string& sprite) {
    if (!_art.Sprites().contains(sprite)) {
        return nullptr;
    }
    if (!_renderings.contains(sprite)) {
        _renderings[sprite] = Render(Compose(_art, sprite));
    }
    // A map's elements stay where they are when others are added, so earlier pointers remain
    // valid.
    return &_renderings.at(sprite);
}

void PosePainter::Draw(cairo_t* canvas, const Pose& pose) {
    for (const PosedPart& part : pose) {
        if (const Rendering* rendering = RenderingOf(part.sprite)) {
            DrawPart(canvas, part, *rendering);
        }
    }
}

} // namespace bake
