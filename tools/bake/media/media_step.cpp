/*
 * Turns the sprites whose names start with SERVED_SPRITES into JPEGs, and makes the trailer beside
 * them. BakeServedMedia loads one ArtLibrary, collects a job for each output and runs the jobs in
 * parallel. Each picture is cached by its drawing's recipe.
 */
#include "tools/bake/media/media_step.hpp"

#include <SDL_image.h>
#include <fmt/format.h>

#include "tools/bake/media/trailer.hpp"
#include "tools/bake/sprites/picture.hpp"

namespace bake {
namespace {

// Part of the cache key. Raise it when the encoding changes, the quality below included, since the
// key otherwise describes only the drawing.
constexpr int REVISION = 1;
constexpr int JPEG_QUALITY = 90;
constexpr std::string_view OUTPUT = "web/club/media/";

std::string ToJpeg(Picture picture) {
    // The surface borrows the picture's pixels without copying, so the picture must outlive it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.Row(0), picture.Width(), picture.Height(), 32, picture.Width() * 4,
                                           SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);
    // A memory stream cannot grow, so the buffer starts at the size of the raw pixels, 16,000
    // bytes for 100 by 40, and is cut to the written length afterwards.
    std::string bytes(static_cast<std::size_t>(picture.Width() * picture.Height()) * 4, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool isSaved = IMG_SaveJPG_RW(surface.get(), stream, 0, JPEG_QUALITY) == 0;
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return isSaved ? bytes : throw std::runtime_error(IMG_GetError());
}

void BakePicture(Oven& oven, const ArtLibrary& library, const std::string& sprite) {
    const Drawing drawing = Compose(library, sprite);
    const Blobs baked = oven.Cached(fmt::format("served {}\n{}", REVISION, drawing.Recipe()),
                                    [&] { return Blobs{ToJpeg(Render(drawing).picture)}; });
    oven.Write(fmt::format("{}{}.jpg", OUTPUT, sprite.substr(SERVED_SPRITES.size())), baked[0]);
}

} // namespace

void BakeServedMedia(Oven& oven) {
    // Done once, before the parallel jobs begin to encode.
    IMG_Init(IMG_INIT_JPG);
    const ArtLibrary library(oven);
    std::vector<std::function<void()>> jobs{
        [&] { oven.Write(fmt::format("{}trailer.mp4", OUTPUT), MakeTrailer(oven, library)); }};
    for (const auto& entry : library.Sprites()) {
        if (entry.first.starts_with(SERVED_SPRITES)) {
            jobs.emplace_back([&] { BakePicture(oven, library, entry.first); });
        }
    }
    InParallel(jobs.size(), [&](std::size_t index) { jobs[index](); });
}

} // namespace bake
