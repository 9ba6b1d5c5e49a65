#include "tools/bake/sprites/atlas.hpp"

#include "tools/bake/sprites/picture.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace bake {
namespace {

constexpr int REVISION = 2;
constexpr int PAGE_WIDTH = 2048;
/// Tall enough for all the parts of a figure to share a page, and so a draw call.
constexpr int PAGE_HEIGHT = 4096;
/// Each sprite's edge is repeated this far, so that neither filtering nor the first mipmaps reach a neighbour.
constexpr int PADDING = 4;

struct Cell {
    const Drawing* drawing = nullptr;
    Rendering rendering;
    int x = 0;
    int y = 0;

    int Width() const { return Padded(rendering.picture.Width()); }
    int Height() const { return Padded(rendering.picture.Height()); }
    static int Padded(int size) { return (size + 3 * PADDING - 1) / PADDING * PADDING; }
};

/// A page that is filled in shelves, tallest cells first.
struct Page {
    struct Shelf {
        int y, height, used;
    };

    std::vector<const Cell*> cells;
    std::vector<Shelf> shelves;
    int width = 0;
    int height = 0;

    bool Place(Cell& cell) {
        if (!cells.empty() && (std::max(width, cell.Width()) > PAGE_WIDTH || height > PAGE_HEIGHT)) {
            return false;
        }
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
            return candidate.height >= cell.Height() && candidate.used + cell.Width() <= PAGE_WIDTH;
        });
        if (shelf == shelves.end()) {
            if (!cells.empty() && height + cell.Height() > PAGE_HEIGHT) {
                return false;
            }
            shelf = shelves.insert(shelf, {height, cell.Height(), 0});
            height += cell.Height();
        }
        cell.x = shelf->used;
        cell.y = shelf->y;
        shelf->used += cell.Width();
        width = std::max(width, shelf->used);
        cells.push_back(&cell);
        return true;
    }
};

std::vector<Page> Pack(std::vector<Cell>& cells) {
    std::ranges::stable_sort(cells, std::greater{}, &Cell::Height);
    std::vector<Page> pages;
    for (Cell& cell : cells) {
        if (std::ranges::none_of(pages, [&](Page& page) { return page.Place(cell); })) {
            pages.emplace_back().Place(cell);
        }
    }
    return pages;
}

void Paste(const Cell& cell, Picture& page) {
    const Picture& sprite = cell.rendering.picture;
    for (int y = 0; y < cell.Height(); ++y) {
        const std::uint32_t* from = sprite.Row(std::clamp(y - PADDING, 0, sprite.Height() - 1));
        std::uint32_t* to = std::fill_n(page.Row(cell.y + y) + cell.x, PADDING, from[0]);
        to = std::copy_n(from, sprite.Width(), to);
        std::fill_n(to, cell.Width() - sprite.Width() - PADDING, from[sprite.Width() - 1]);
    }
}

/// The page's size on the first line, then a line for each sprite, with `{page}` in place of the page's number.
std::string Describe(const Page& page) {
    std::string lines = fmt::format("\"width\":{},\"height\":{}\n", page.width, page.height);
    for (const Cell* cell : page.cells) {
        const auto& [picture, box] = cell->rendering;
        const auto& slice = cell->drawing->slice;
        lines +=
            fmt::format("\"{}\":{{\"page\":{{page}},\"rect\":[{},{},{},{}],\"box\":[{}]{}}}\n", cell->drawing->name,
                        cell->x + PADDING, cell->y + PADDING, picture.Width(), picture.Height(), fmt::join(box, ","),
                        slice ? fmt::format(",\"slice\":[{}]", fmt::join(*slice, ",")) : "");
    }
    return lines;
}

/// Two blobs for each page: its PNG and its description.
Blobs DrawPages(const std::vector<Drawing>& drawings) {
    std::vector<Cell> cells(drawings.size());
    InParallel(cells.size(), [&](std::size_t index) { cells[index] = {&drawings[index], Render(drawings[index])}; });
    const std::vector<Page> pages = Pack(cells);
    Blobs blobs(pages.size() * 2);
    InParallel(pages.size(), [&](std::size_t index) {
        Picture picture(pages[index].width, pages[index].height);
        for (const Cell* cell : pages[index].cells) {
            Paste(*cell, picture);
        }
        blobs[index * 2] = picture.ToPng();
        blobs[index * 2 + 1] = Describe(pages[index]);
    });
    return blobs;
}

Blobs BakeFolder(const Oven& oven, const ArtLibrary& library, const std::vector<std::string>& sprites) {
    std::vector<Drawing> drawings;
    std::string recipe = fmt::format("sprites {}", REVISION);
    for (const std::string& name : sprites) {
        recipe += "\n" + drawings.emplace_back(Compose(library, name)).Recipe();
    }
    return oven.Cached(recipe, [&] { return DrawPages(drawings); });
}

} // namespace

void BakeSprites(Oven& oven) {
    const ArtLibrary library(oven);
    std::map<std::string, std::vector<std::string>> byFolder;
    for (const auto& [name, definition] : library.Sprites()) {
        if (!name.starts_with(SERVED_SPRITES)) {
            byFolder[name.substr(0, name.rfind('/'))].push_back(name);
        }
    }
    const std::vector<std::pair<std::string, std::vector<std::string>>> folders(byFolder.begin(), byFolder.end());
    std::vector<Blobs> atlases(folders.size());
    InParallel(folders.size(),
               [&](std::size_t index) { atlases[index] = BakeFolder(oven, library, folders[index].second); });

    std::vector<std::string> pages;
    std::vector<std::string> sprites;
    for (std::size_t folder = 0; folder < folders.size(); ++folder) {
        for (std::size_t page = 0; page * 2 < atlases[folder].size(); ++page) {
            const std::string file = fmt::format("atlases/{}-{}.png", folders[folder].first, page);
            oven.Write(file, atlases[folder][page * 2]);
            const std::vector<std::string> lines =
                Split(Substitute(atlases[folder][page * 2 + 1], {{"page", std::to_string(pages.size())}}), "\n");
            pages.push_back(fmt::format("{{\"file\":\"{}\",{}}}", file, lines.front()));
            sprites.insert(sprites.end(), lines.begin() + 1, lines.end());
        }
    }
    oven.Write("sprites.json", fmt::format("{{\"pages\":[\n{}\n],\"sprites\":{{\n{}\n}}}}\n", fmt::join(pages, ",\n"),
                                           fmt::join(sprites, ",\n")));
}

} // namespace bake
