/*
 * Rasterises a Drawing with librsvg and Cairo into a Picture, which can be encoded as PNG. Render
 * uses the drawing's box if it has one; otherwise it finds one by rasterising twice, coarsely and
 * then finely, and measuring the pixels that are not transparent. Faults in the drawing are thrown
 * with its place in the sources.
 */
#include "tools/bake/sprites/picture.hpp"

#include <cmath>

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

namespace bake {
namespace {

constexpr double LARGEST_SPRITE = 8000;
constexpr double INK_MARGIN = 3;
// At 8 units for each pixel, the first search needs a picture of only 400 x 400.
constexpr std::array<double, 4> SEARCHED_AREA = {-1600, -1600, 3200, 3200};

using Box = std::array<double, 4>;
using Handle = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

// Frees the error, so its message is copied first.
void Check(const Drawing& drawing, GError* error) {
    if (error) {
        const std::string reason = error->message;
        g_error_free(error);
        throw SourceError(drawing.file, reason);
    }
}

Handle Load(const Drawing& drawing, const Box& box) {
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" preserveAspectRatio="none" )"
                    R"(stroke-width="4" stroke-linejoin="round" stroke-linecap="round" font-family="Quicksand" )"
                    R"(font-weight="bold">{}</svg>)",
                    fmt::join(box, " "), drawing.markup);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                  g_object_unref);
    Check(drawing, error);
    return handle;
}

Picture Rasterise(const Drawing& drawing, const Box& box, double scale) {
    // Sizes round up to whole pixels: 10.2 units at scale 2 give 21. Load turns off
    // preserveAspectRatio, so the box stretches to fill them without a gap.
    const RsvgRectangle viewport{0, 0, std::ceil(box[2] * scale), std::ceil(box[3] * scale)};
    if (std::min(viewport.width, viewport.height) < 1 || std::max(viewport.width, viewport.height) > LARGEST_SPRITE) {
        throw SourceError(drawing.file,
                          fmt::format("{} would be {} x {} pixels", drawing.name, viewport.width, viewport.height));
    }
    Picture picture(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    GError* error = nullptr;
    rsvg_handle_render_document(Load(drawing, box).get(), picture.Canvas().get(), &viewport, &error);
    Check(drawing, error);
    return picture;
}

/// Narrows `area` to the ink in it plus a margin, looking at squares of `grain` units. Pixels are the only measure
/// that is right for clips, blurs and translucent groups.
Box NarrowToInk(const Drawing& drawing, const Box& area, double grain) {
    const Picture picture = Rasterise(drawing, area, 1 / grain);
    int left = picture.Width(), right = -1, top = picture.Height(), bottom = -1;
    for (int y = 0; y < picture.Height(); ++y) {
        const std::uint32_t* row = picture.Row(y);
        for (int x = 0, width = picture.Width(); x < width; ++x) {
            if (row[x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    // Ink in an outermost pixel may go on beyond the area, so its extent is unknown.
    if (right < 0 || std::min(left, top) == 0 || right + 1 == picture.Width() || bottom + 1 == picture.Height()) {
        throw SourceError(drawing.file, drawing.name + " is empty or reaches too far to be fitted; give it a viewBox");
    }
    // In the first pass, ink in columns 190 to 209 gives x = -1600 + 187 * 8 = -104 and a width of
    // 26 * 8 = 208.
    return {area[0] + (left - INK_MARGIN) * grain, area[1] + (top - INK_MARGIN) * grain,
            (right - left + 1 + 2 * INK_MARGIN) * grain, (bottom - top + 1 + 2 * INK_MARGIN) * grain};
}

} // namespace

// The pixels start as zero, that is transparent, which the ink test relies on.
Picture::Picture(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

std::unique_ptr<cairo_t, void (*)(cairo_t*)> Picture::Canvas() {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(_pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, _width, _height, _width * 4);
    cairo_t* canvas = cairo_create(surface);
    // The context holds its own reference to the surface, which lives on until the canvas is
    // destroyed.
    cairo_surface_destroy(surface);
    return {canvas, cairo_destroy};
}

std::string Picture::ToPng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    // On a little-endian machine, ARGB32 words lie in memory as blue, green, red, alpha.
    image.format = PNG_FORMAT_BGRA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound, so one call suffices; that call then sets `size` to the bytes really
    // written.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, _pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    bytes.resize(size);
    return bytes;
}

Rendering Render(const Drawing& drawing) {
    const Box box = drawing.box ? *drawing.box : NarrowToInk(drawing, NarrowToInk(drawing, SEARCHED_AREA, 8), 1);
    return {Rasterise(drawing, box, drawing.scale), box};
}

} // namespace bake
