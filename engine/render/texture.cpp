#include "engine/render/texture.hpp"

#include "engine/core/log.hpp"
#include "engine/render/gl/texture_object.hpp"
#include "engine/render/image.hpp"

#include <algorithm>

namespace engine {

Texture::Texture(int width, int height, PixelFormat format)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromAtlasPage(std::string path, int width, int height) {
    std::shared_ptr<Texture> texture(new Texture(width, height, PixelFormat::Rgba));
    texture->_path = std::move(path);
    texture->_hasMipmaps = true;
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Image> image = Image::Decode(bytes);
    if (!image) {
        return nullptr;
    }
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

void Texture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    const int rowBytes = width * BytesPerPixel();
    const bool isInside = x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= _width && y + height <= _height;
    if (!isInside || _pixels.empty() || std::ssize(pixels) < std::ptrdiff_t{rowBytes} * height) {
        Log::Error("Cannot write {} x {} pixels at ({}, {}) of a {} x {} texture from {} bytes", width, height, x, y,
                   _width, _height, pixels.size());
        return;
    }
    for (std::ptrdiff_t row = 0; row < height; ++row) {
        std::copy_n(pixels.begin() + row * rowBytes, rowBytes,
                    _pixels.begin() + ((y + row) * _width + x) * BytesPerPixel());
    }
    _staleTop = _staleTop == _staleBottom ? y : std::min(_staleTop, y);
    _staleBottom = std::max(_staleBottom, y + height);
}

} // namespace engine
