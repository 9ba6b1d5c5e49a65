#pragma once

#include "engine/core/color.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: four bytes each (red, green, blue, alpha), rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Decodes the bytes of a PNG or JPEG file; none for anything else.
    static std::optional<Image> Decode(std::string_view bytes);
    static std::optional<Image> Load(const std::string& path);
    bool SavePng(const std::string& path) const;
    /// The bare pixels, packed so that unpacking takes a fraction of a PNG's time.
    std::string Compress() const;
    static std::optional<Image> Decompress(std::string_view bytes, int width, int height);

    Color At(int x, int y) const;
    void Premultiply();
    /// Half as wide and high, each pixel the mean of four.
    Image Halved() const;
};

} // namespace engine
