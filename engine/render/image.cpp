/*
 * Decodes pictures to RGBA bytes through SDL_image, writes them as PNG, packs them with zstd and
 * does simple pixel arithmetic. `Decode` and `Load` differ just in the stream they open; `Read`
 * does the rest for both and reports failure as none. `Compress` stores neither width nor height,
 * so the caller must keep them and give `Decompress` the same ones.
 */
#include "engine/render/image.hpp"

#include <SDL_image.h>
#include <zstd.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr int CHANNELS = 4;
constexpr int COMPRESSION_LEVEL = 5;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Takes over the stream. Only PNG and JPEG are let through to a decoder, since the bytes may come from the network.
std::optional<Image> Read(SDL_RWops* stream) {
    // A static, so the decoders are set up once, on the first call.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (!stream) {
        return std::nullopt;
    }
    SDL_Surface* raw = nullptr;
    // The SDL_image tests put the stream back where it was, so the next test or the loader starts
    // at the first byte.
    if (IMG_isPNG(stream)) {
        raw = IMG_LoadPNG_RW(stream);
    } else if (IMG_isJPG(stream)) {
        raw = IMG_LoadJPG_RW(stream);
    }
    // The loaders leave the stream open, so it is closed here once, whether or not a picture came
    // out.
    SDL_RWclose(stream);
    Surface surface(raw, SDL_FreeSurface);
    // A colour key also forces the conversion, which turns it into alpha. The new surface is made
    // before `reset` frees `raw`, its source.
    if (surface && (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(raw))) {
        surface.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        return std::nullopt;
    }
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    return Image{surface->w, surface->h, {first, first + std::ptrdiff_t{surface->pitch} * surface->h}};
}

} // namespace

std::optional<Image> Image::Decode(std::string_view bytes) {
    return Read(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

std::optional<Image> Image::Load(const std::string& path) {
    return Read(SDL_RWFromFile(path.c_str(), "rb"));
}

bool Image::SavePng(const std::string& path) const {
    // The surface borrows `pixels` without copying. Saving only reads them, which is what makes
    // the cast acceptable.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             CHANNELS * 8, width * CHANNELS, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

std::string Image::Compress() const {
    // Sized for the worst case first, then cut to the length actually written.
    std::string bytes(ZSTD_compressBound(pixels.size()), '\0');
    bytes.resize(ZSTD_compress(bytes.data(), bytes.size(), pixels.data(), pixels.size(), COMPRESSION_LEVEL));
    return bytes;
}

std::optional<Image> Image::Decompress(std::string_view bytes, int width, int height) {
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * CHANNELS))};
    const std::size_t size = ZSTD_decompress(image.pixels.data(), image.pixels.size(), bytes.data(), bytes.size());
    // zstd reports errors as huge sizes, so this one test catches both corrupt data and a wrong
    // length: a 2 by 2 picture must give exactly 16 bytes.
    return size == image.pixels.size() ? std::optional(std::move(image)) : std::nullopt;
}

Color Image::At(int x, int y) const {
    const auto channel = [&](int offset) {
        // Only the whole offset is range checked, and `at` throws beyond it. An `x` past the width
        // reads from the next row instead.
        return static_cast<float>(pixels.at(static_cast<std::size_t>((y * width + x) * CHANNELS + offset))) / 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Image::Premultiply() {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += CHANNELS) {
        for (std::size_t i = pixel; i < pixel + 3; ++i) {
            // Adding 127 rounds to the nearest: 100 at alpha 130 gives 13127 / 255 = 51, where
            // plain division would give 50. Alpha itself stays, so a second call would darken the
            // colours again.
            pixels[i] = static_cast<std::uint8_t>((pixels[i] * pixels[pixel + 3] + 127) / 255);
        }
    }
}

Image Image::Halved() const {
    // A pixel's channels are spread over 16 bits each, so that one addition sums all four.
    constexpr std::uint64_t CHANNEL_BITS = 0x00ff00ff00ff00ff;
    // Adds 2 to each sum before the division by 4, so 1, 2, 2, 2 gives 9 >> 2 = 2. A sum is at
    // most 1020 + 2, so no channel carries into its neighbour.
    constexpr std::uint64_t ROUNDING = 0x0002000200020002;
    const auto spread = [](const std::uint8_t* bytes) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, bytes, CHANNELS);
        // Bytes 0 and 2 stay where they are; the shift takes bytes 1 and 3 to bits 32 and 48.
        return (pixel | std::uint64_t{pixel} << 24) & CHANNEL_BITS;
    };
    // An odd last column or row is dropped: 5 by 3 becomes 2 by 1. A side of 1 leaves an empty
    // picture.
    Image half{width / 2, height / 2, {}};
    half.pixels.resize(static_cast<std::size_t>(half.width * half.height * CHANNELS));
    const std::ptrdiff_t row = std::ptrdiff_t{width} * CHANNELS;
    std::uint8_t* to = half.pixels.data();
    for (std::ptrdiff_t y = 0; y < half.height; ++y) {
        const std::uint8_t* from = pixels.data() + 2 * y * row;
        for (int left = half.width; left > 0; --left, from += std::ptrdiff_t{2} * CHANNELS, to += CHANNELS) {
            const std::uint64_t sum =
                spread(from) + spread(from + CHANNELS) + spread(from + row) + spread(from + row + CHANNELS);
            // The shift pushes each sum's low bits into the channel below; the mask removes them.
            const std::uint64_t mean = (sum + ROUNDING) >> 2 & CHANNEL_BITS;
            // Brings channels 1 and 3 back between 0 and 2; the cast drops the upper copy.
            const auto pixel = static_cast<std::uint32_t>(mean | mean >> 24);
            std::memcpy(to, &pixel, CHANNELS);
        }
    }
    return half;
}

} // namespace engine
