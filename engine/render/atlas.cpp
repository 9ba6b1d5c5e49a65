#include "engine/render/atlas.hpp"

#include "engine/render/texture.hpp"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

/// Just short of a power of two, at which the rows would compete for the same lines of the processor's cache.
constexpr Vec2i PAGE_SIZE{4080, 2560};
/// Further pages are made in the middle of play, so they are small enough to make within a frame or two.
constexpr Vec2i FURTHER_PAGE_SIZE{2032, 1024};
/// A picture of more pixels has a page to itself: it would crowd out hundreds of others.
constexpr int LARGEST_SHARED_AREA = 600'000;

/// The outline of the used part of a page, which fills from the top.
class Skyline {
public:
    explicit Skyline(Vec2i size) : _height(size.y), _depths(static_cast<std::size_t>(size.x / Atlas::PADDING)) {}

    /// The corner of the topmost free room, if there is one.
    std::optional<Vec2i> Take(Vec2i size) {
        const int columns = size.x / Atlas::PADDING;
        std::optional<Vec2i> best;
        for (int column = 0; column + columns <= std::ssize(_depths); ++column) {
            const auto first = _depths.begin() + column;
            if (column > 0 && first[0] == first[-1]) {
                continue;
            }
            const int top = *std::max_element(first, first + columns);
            if (top + size.y <= _height && (!best || top < best->y)) {
                best = Vec2i(column * Atlas::PADDING, top);
            }
        }
        if (best) {
            std::fill_n(_depths.begin() + best->x / Atlas::PADDING, columns, best->y + size.y);
        }
        return best;
    }

private:
    int _height;
    std::vector<int> _depths;
};

struct Page {
    std::shared_ptr<Texture> texture;
    Skyline room;
};

struct Pages {
    std::vector<Page> shared;
    std::vector<std::shared_ptr<Texture>> single;
};

Pages& AllPages() {
    // Never freed: at exit the graphics context is already gone.
    static auto* pages = new Pages;
    return *pages;
}

void FindRoom(const Texture& picture) {
    Pages& pages = AllPages();
    const Vec2i size(picture.Width(), picture.Height());
    if (size.x * size.y > LARGEST_SHARED_AREA || size.x > PAGE_SIZE.x || size.y > PAGE_SIZE.y) {
        pages.single.emplace_back(Texture::CreatePage(size.x, size.y))->Host(picture, 0, 0);
        return;
    }
    for (std::size_t index = 0; !picture.Page(); ++index) {
        if (index == pages.shared.size()) {
            const Vec2i pageSize = index == 0 ? PAGE_SIZE : glm::max(FURTHER_PAGE_SIZE, size);
            pages.shared.push_back({Texture::CreatePage(pageSize.x, pageSize.y), Skyline(pageSize)});
        }
        if (const std::optional<Vec2i> corner = pages.shared[index].room.Take(size)) {
            pages.shared[index].texture->Host(picture, corner->x, corner->y);
        }
    }
}

} // namespace

Atlas::Place Atlas::PlaceOf(const Texture* picture) {
    if (!picture || !picture->IsBaked()) {
        return {picture};
    }
    if (!picture->Page()) {
        FindRoom(*picture);
    }
    const Texture* page = picture->Page();
    const Vec2 pixel = 1.0f / Vec2(page->Width(), page->Height());
    return {page, Vec2(picture->PageX(), picture->PageY()) * pixel, Vec2(picture->Width(), picture->Height()) * pixel};
}

void Atlas::Clear() {
    Pages& pages = AllPages();
    for (const std::shared_ptr<Texture>& page : pages.single) {
        page->Vacate();
    }
    for (Page& page : pages.shared) {
        page.texture->Vacate();
        page.room = Skyline(PAGE_SIZE);
    }
    pages.single.clear();
    // Every scene needs the first page, and making one takes longer than a frame.
    if (!pages.shared.empty()) {
        pages.shared.erase(pages.shared.begin() + 1, pages.shared.end());
    }
}

} // namespace engine
