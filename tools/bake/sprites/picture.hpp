#pragma once

#include "tools/bake/sprites/drawing.hpp"

#include <cstdint>
#include <memory>

#include <cairo.h>

namespace bake {

/// Pixels with premultiplied alpha in Cairo's layout, top row first.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::uint32_t* Row(int y) { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _width; }
    const std::uint32_t* Row(int y) const { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _width; }

    /// A Cairo context that draws into the pixels; it must not outlive the picture.
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> Canvas();

    /// The pixels as they are: the colours in the file stay premultiplied.
    std::string ToPng() const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _pixels;
};

/// A drawing's pixels and the part of its plane (x, y, width, height) that they cover.
struct Rendering {
    Picture picture;
    std::array<double, 4> box{};
};

Rendering Render(const Drawing& drawing);

} // namespace bake
