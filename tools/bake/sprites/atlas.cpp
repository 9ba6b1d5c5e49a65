/*
 * Draws the sprites, packs the pixels of each folder into one file and writes an index that says
 * where each picture lies. BakeSprites groups the names by folder and runs BakeFolder for them in
 * parallel; that composes the drawings and calls DrawAll through the cache. The packs and the
 * index are then put together on one thread. All steps rely on the same sprite order, with two
 * blobs per sprite.
 */
#include "tools/bake/sprites/atlas.hpp"

#include "engine/render/atlas.hpp"
#include "engine/render/image.hpp"
#include "tools/bake/sprites/picture.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace bake {
namespace {

constexpr int REVISION = 3;
constexpr int PADDING = engine::Atlas::PADDING;

int PaddedSize(int size) {
    // Adds padding on both sides and rounds up to a multiple of PADDING. If PADDING were 4, a size
    // of 10 would need 18 and get 20.
    return (size + 3 * PADDING - 1) / PADDING * PADDING;
}

/// The picture with its edges repeated around it.
engine::Image Padded(const Picture& picture) {
    engine::Image image{PaddedSize(picture.Width()), PaddedSize(picture.Height()), {}};
    image.pixels.resize(static_cast<std::size_t>(image.width * image.height * 4));
    std::uint8_t* to = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        // Clamping repeats the nearest edge pixel. The right and bottom borders also take whatever
        // the rounding added.
        const std::uint32_t* row = picture.Row(std::clamp(y - PADDING, 0, picture.Height() - 1));
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t argb = row[std::clamp(x - PADDING, 0, picture.Width() - 1)];
            // Writes red, green, blue, alpha: 0xFF102030 becomes the bytes 10 20 30 FF.
            for (const int shift : {16, 8, 0, 24}) {
                *to++ = static_cast<std::uint8_t>(argb >> shift);
            }
        }
    }
    return image;
}

/// Two blobs for each drawing: its pixels, and the fields of the index that describe them.
Blobs DrawAll(const std::vector<Drawing>& drawings) {
    // Sized in advance so that each parallel call writes only its own two slots and needs no lock.
    Blobs blobs(drawings.size() * 2);
    InParallel(drawings.size(), [&](std::size_t index) {
        const auto [picture, box] = Render(drawings[index]);
        const auto& slice = drawings[index].slice;
        const engine::Image image = Padded(picture);
        blobs[index * 2] = image.Compress();
        // A fragment without outer braces, which BakeSprites places inside the sprite's entry. The
        // first two sizes are the picture's own, the last two include the padding.
        blobs[index * 2 + 1] = fmt::format(R"("size":[{},{},{},{}],"box":[{}]{})", picture.Width(), picture.Height(),
                                           image.width, image.height, fmt::join(box, ","),
                                           slice ? fmt::format(R"(,"slice":[{}])", fmt::join(*slice, ",")) : "");
    });
    return blobs;
}

Blobs BakeFolder(const Oven& oven, const ArtLibrary& library, const std::vector<std::string>& sprites) {
    std::vector<Drawing> drawings;
    std::string recipe = fmt::format("sprites {}", REVISION);
    for (const std::string& name : sprites) {
        // Every drawing is composed on each run, since its recipe is part of the text given to
        // Cached. One changed sprite therefore changes the text for its whole folder.
        recipe += "\n" + drawings.emplace_back(Compose(library, name)).Recipe();
    }
    return oven.Cached(recipe, [&] { return DrawAll(drawings); });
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
    // Copied into a vector because the parallel calls need access by index.
    const std::vector<std::pair<std::string, std::vector<std::string>>> folders(byFolder.begin(), byFolder.end());
    std::vector<Blobs> baked(folders.size());
    InParallel(folders.size(),
               [&](std::size_t index) { baked[index] = BakeFolder(oven, library, folders[index].second); });

    std::vector<std::string> entries;
    for (std::size_t index = 0; index < folders.size(); ++index) {
        const auto& [folder, sprites] = folders[index];
        const std::string file = fmt::format("art/{}.pictures", folder);
        std::string pack;
        for (std::size_t sprite = 0; sprite < sprites.size(); ++sprite) {
            const std::string& pixels = baked[index][sprite * 2];
            // The offset is the pack's size before this picture is appended, so the entry must
            // come first. Pictures of 100 and 50 bytes get offsets 0 and 100.
            entries.push_back(fmt::format(R"("{}":{{"file":"{}","offset":{},"length":{},{}}})", sprites[sprite], file,
                                          pack.size(), pixels.size(), baked[index][sprite * 2 + 1]));
            pack += pixels;
        }
        oven.Write(file, pack);
    }
    oven.Write("sprites.json", fmt::format("{{\"sprites\":{{\n{}\n}}}}\n", fmt::join(entries, ",\n")));
}

} // namespace bake
