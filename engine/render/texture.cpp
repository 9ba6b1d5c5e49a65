/*
 * Keeps a picture's size, format and pixels in memory, and notes which rows have changed since
 * they were last taken. Pixels are either held here or, for baked pictures, described by a place
 * in a file and read by ReadBaked. Finished textures can be borrowed again through a pool. A
 * texture can also act as a page that hosts others, and each guest then knows its page and its
 * position there.
 */
#include "engine/render/texture.hpp"

#include "engine/core/log.hpp"
#include "engine/render/gl/texture_object.hpp"
#include "engine/render/image.hpp"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr int RGBA_BYTES = 4;

std::vector<std::shared_ptr<Texture>>& Temporaries() {
    // Never freed, like the card's objects: textures may outlive this file's statics at exit.
    static auto* temporaries = new std::vector<std::shared_ptr<Texture>>;
    return *temporaries;
}

// Keeps the top 5, 6 and 5 bits of red, green and blue and drops alpha. Red 255, green 128 and
// blue 0 give 31, 32 and 0, packed as 0xFC00. The value is copied as bytes, in the machine's own
// byte order.
std::vector<std::uint8_t> PackRgb565(std::span<const std::uint8_t> rgba) {
    std::vector<std::uint8_t> packed(rgba.size() / RGBA_BYTES * 2);
    for (std::size_t pixel = 0; pixel < packed.size() / 2; ++pixel) {
        const std::uint8_t* colour = &rgba[pixel * RGBA_BYTES];
        const auto value =
            static_cast<std::uint16_t>(((colour[0] >> 3) << 11) | ((colour[1] >> 2) << 5) | (colour[2] >> 3));
        std::memcpy(&packed[pixel * 2], &value, sizeof value);
    }
    return packed;
}

} // namespace

// Sizes below 1 become 1, so no texture is ever empty. Code that sizes buffers must therefore use
// the members, not the arguments.
Texture::Texture(int width, int height, PixelFormat format)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format) {}

Texture::~Texture() = default;

// Only notes where the picture lies. No file is opened here, so a bad path shows up first in
// ReadBaked.
std::shared_ptr<Texture> Texture::FromBake(Source source, int width, int height) {
    std::shared_ptr<Texture> texture(new Texture(width, height, PixelFormat::Rgba));
    texture->_source = std::move(source);
    return texture;
}

// A page holds no pixels of its own in memory, so Update refuses to write to it.
std::shared_ptr<Texture> Texture::CreatePage(int width, int height) {
    std::shared_ptr<Texture> texture(new Texture(width, height, PixelFormat::Rgba));
    texture->_hasMipmaps = true;
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Image> image = Image::Decode(bytes);
    if (!image) {
        return nullptr;
    }
    // Must come before the pixels are moved out of the image.
    image->Premultiply();
    std::shared_ptr<Texture> texture(new Texture(image->width, image->height, PixelFormat::Rgba));
    texture->_pixels = std::move(image->pixels);
    texture->_hasMipmaps = true;
    return texture;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, PixelFormat format,
                                         std::span<const std::uint8_t> pixels) {
    std::shared_ptr<Texture> texture(new Texture(width, height, format));
    texture->_pixels.resize(static_cast<std::size_t>(texture->_width * texture->_height * texture->BytesPerPixel()));
    if (!pixels.empty()) {
        texture->Update(pixels);
    }
    return texture;
}

// A texture is idle once the pool holds the only pointer to it, so callers give one back just by
// letting go. One that is reused still has its old pixels, while a new one starts zeroed.
std::shared_ptr<Texture> Texture::GetTemporary(int width, int height, PixelFormat format) {
    auto& temporaries = Temporaries();
    const auto isIdle = [](const std::shared_ptr<Texture>& texture) { return texture.use_count() == 1; };
    const auto fits = [&](const std::shared_ptr<Texture>& texture) {
        // Sizes are raised to 1 as in the constructor, or a request for 0 would never match the
        // texture made for it.
        return isIdle(texture) && texture->_width == std::max(width, 1) && texture->_height == std::max(height, 1) &&
               texture->_format == format;
    };
    if (const auto found = std::ranges::find_if(temporaries, fits); found != temporaries.end()) {
        return *found;
    }
    // Nothing idle fits, so all idle ones are freed before another is made. A run of changing
    // sizes thus does not pile up textures.
    std::erase_if(temporaries, isIdle);
    return temporaries.emplace_back(Create(width, height, format));
}

int Texture::BytesPerPixel() const {
    switch (_format) {
    case PixelFormat::Rgba: return RGBA_BYTES;
    case PixelFormat::Rgb565: return 2;
    case PixelFormat::Distance: break;
    }
    return 1;
}

void Texture::UpdateRgba(std::span<const std::uint8_t> rgba) {
    if (_format == PixelFormat::Rgb565) {
        Update(PackRgb565(rgba));
    } else {
        Update(rgba);
    }
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    const int rowBytes = width * BytesPerPixel();
    const bool isInside = x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= _width && y + height <= _height;
    // A write is done whole or not at all. Spare bytes at the end of the input are ignored.
    if (!isInside || _pixels.empty() || std::ssize(pixels) < std::ptrdiff_t{rowBytes} * height) {
        Log::Error("Cannot write {} x {} pixels at ({}, {}) of a {} x {} texture from {} bytes", width, height, x, y,
                   _width, _height, pixels.size());
        return;
    }
    for (std::ptrdiff_t row = 0; row < height; ++row) {
        std::copy_n(pixels.begin() + row * rowBytes, rowBytes,
                    _pixels.begin() + ((y + row) * _width + x) * BytesPerPixel());
    }
    // Equal top and bottom mean that nothing is stale. Otherwise the range grows to cover both
    // writes: rows 10 to 13, then 2 to 4, leave top 2 and bottom 14, with the rows between
    // included.
    _staleTop = _staleTop == _staleBottom ? y : std::min(_staleTop, y);
    _staleBottom = std::max(_staleBottom, y + height);
}

// A file that is missing or too short leaves zeros in the buffer, and it is left to Decompress to
// reject them. On failure the caller still gets an image of the full size, all zero.
Image Texture::ReadBaked() const {
    std::string bytes(static_cast<std::size_t>(std::max(_source.length, 0)), '\0');
    std::ifstream(_source.path, std::ios::binary).seekg(_source.offset).read(bytes.data(), std::ssize(bytes));
    if (std::optional<Image> image = Image::Decompress(bytes, _width, _height)) {
        return std::move(*image);
    }
    Log::Error("Cannot read the picture at {} in {}", _source.offset, _source.path);
    return {_width, _height, std::vector<std::uint8_t>(static_cast<std::size_t>(_width * _height * BytesPerPixel()))};
}

// Links both ways with plain pointers that own nothing, so page and guests must all live until
// Vacate. The position is taken as given.
void Texture::Host(const Texture& picture, int x, int y) {
    picture._page = this;
    picture._pageX = x;
    picture._pageY = y;
    _guests.push_back(&picture);
}

void Texture::Vacate() {
    for (const Texture* guest : _guests) {
        guest->_page = nullptr;
    }
    _guests.clear();
    // The count refers to the list of guests, so it must start again with it.
    _sentGuests = 0;
}

} // namespace engine
