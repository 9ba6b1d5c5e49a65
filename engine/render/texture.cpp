#include "engine/render/texture.hpp"

#include "engine/core/log.hpp"
#include "engine/render/gl/texture_object.hpp"
#include "engine/render/image.hpp"

#include <algorithm>
#include <fstream>

namespace engine {

Texture::Texture(int width, int height, PixelFormat format)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromBake(Source source, int width, int height) {
    std::shared_ptr<Texture> texture(new Texture(width, height, PixelFormat::Rgba));
    texture->_source = std::move(source);
    return texture;
}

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

Image Texture::ReadBaked() const {
    std::string bytes(static_cast<std::size_t>(std::max(_source.length, 0)), '\0');
    std::ifstream(_source.path, std::ios::binary).seekg(_source.offset).read(bytes.data(), std::ssize(bytes));
    if (std::optional<Image> image = Image::Decompress(bytes, _width, _height)) {
        return std::move(*image);
    }
    Log::Error("Cannot read the picture at {} in {}", _source.offset, _source.path);
    return {_width, _height, std::vector<std::uint8_t>(static_cast<std::size_t>(_width * _height * BytesPerPixel()))};
}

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
    _sentGuests = 0;
}

} // namespace engine
