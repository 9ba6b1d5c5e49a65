/*
 * Draws chosen sprites side by side on one PNG for looking at. WriteContactSheet takes a file or
 * folder, an output path and an optional name filter. Select finds the content folder above the
 * source and composes the matching sprites, then DrawCell paints each one into a square of a grid.
 * Cairo's save and restore around each cell keep its shifts from adding up.
 */
#include "tools/bake/sprites/contact_sheet.hpp"

#include "tools/bake/sprites/picture.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace fs = std::filesystem;
namespace {

constexpr int SHEET_WIDTH = 1800;
constexpr int MARGIN = 8;
constexpr int LABEL_HEIGHT = 20;
constexpr double LARGEST_ZOOM = 2;

fs::path ContentFolderAbove(const fs::path& source) {
    // Starts with the source itself and climbs until the palette shows up. The loop ends at the
    // root, which has no relative part.
    for (fs::path folder = source; folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "art" / "palette.svg")) {
            return folder;
        }
    }
    throw SourceError(source.string(), "is not inside a content folder");
}

std::vector<Drawing> Select(const fs::path& source, const std::string& filter) {
    const fs::path content = ContentFolderAbove(source);
    // The library reads all it needs while it is built, so the Oven can be a temporary.
    const ArtLibrary library(Oven(content, {}));
    const std::string chosen = source.lexically_relative(content).generic_string();
    std::vector<Drawing> drawings;
    for (const auto& [name, sprite] : library.Sprites()) {
        const std::string& file = sprite.sheet->file;
        // The added slash makes "art/ui" match the files inside it but not those of "art/uikit".
        // An empty filter matches every name.
        if ((file == chosen || file.starts_with(chosen + "/")) && name.find(filter) != std::string::npos) {
            drawings.push_back(Compose(library, name));
        }
    }
    if (drawings.empty()) {
        throw SourceError(source.string(), "has no such sprites");
    }
    return drawings;
}

void DrawCell(cairo_t* canvas, Drawing drawing, int size) {
    cairo_set_source_rgb(canvas, 0.2, 0.15, 0.3);
    cairo_move_to(canvas, MARGIN, size + LABEL_HEIGHT / 2.0);
    cairo_show_text(canvas, drawing.name.substr(drawing.name.rfind('/') + 1).c_str());

    // Without a box of its own, the drawing is rendered once just to measure it. The parameter is
    // a copy, so changing its scale below leaves the caller's drawing alone.
    const auto [left, top, width, height] = drawing.box ? *drawing.box : Render(drawing).box;
    // Fits the longer side between the margins, but enlarges at most twice. In a cell of 300, a
    // side of 100 could grow 2.84 times and gets 2, while a side of 400 shrinks to 0.71.
    drawing.scale = std::min(LARGEST_ZOOM, (size - 2 * MARGIN) / std::max(width, height));
    Picture picture = Render(drawing).picture;
    const int x = (size - picture.Width()) / 2;
    const int y = (size - picture.Height()) / 2;
    cairo_translate(canvas, x, y);
    cairo_set_source_rgb(canvas, 0.82, 0.82, 0.89);
    cairo_rectangle(canvas, 0, 0, picture.Width(), picture.Height());
    cairo_fill(canvas);
    cairo_set_source_surface(canvas, cairo_get_target(picture.Canvas().get()), 0, 0);
    cairo_paint(canvas);
    cairo_set_source_rgb(canvas, 0.9, 0, 0.2);
    // Marks the drawing's origin with a dot. The box is measured from that origin, so a left edge
    // of -20 at scale 2 puts the dot 40 pixels into the picture.
    cairo_arc(canvas, -left * drawing.scale, -top * drawing.scale, 2, 0, 2 * std::numbers::pi);
    cairo_fill(canvas);
}

} // namespace

void WriteContactSheet(std::span<const std::string> arguments) {
    const fs::path source = fs::exists(arguments[0]) ? fs::path(arguments[0]) : "content/art" / fs::path(arguments[0]);
    const std::vector<Drawing> drawings = Select(fs::canonical(source), arguments.size() > 2 ? arguments[2] : "");
    const int count = static_cast<int>(drawings.size());
    // Aims for a grid wider than it is tall: 10 sprites give the root of 16, so 4 columns of 450
    // pixels and 3 rows. Select throws when nothing matches, so there is at least one column to
    // divide by.
    const int columns = std::min({count, 14, static_cast<int>(std::ceil(std::sqrt(count * 1.6)))});
    // The cap stops a single sprite from filling the full width.
    const int size = std::min(SHEET_WIDTH / columns, SHEET_WIDTH * 2 / 3);
    const int rowHeight = size + LABEL_HEIGHT;

    Picture sheet(columns * size, (count + columns - 1) / columns * rowHeight);
    const auto canvas = sheet.Canvas();
    cairo_set_source_rgb(canvas.get(), 0.9, 0.9, 0.94);
    cairo_paint(canvas.get());
    cairo_set_font_size(canvas.get(), 13);
    for (int index = 0; index < count; ++index) {
        cairo_save(canvas.get());
        const int row = index / columns;
        cairo_translate(canvas.get(), index % columns * size, row * rowHeight);
        DrawCell(canvas.get(), drawings[static_cast<std::size_t>(index)], size);
        cairo_restore(canvas.get());
    }
    WriteFile(arguments[1], sheet.ToPng());
}

} // namespace bake
