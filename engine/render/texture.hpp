#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Image;

namespace gl {
class TextureObject;
}

enum class PixelFormat {
    /// Four bytes a pixel, the colour already multiplied by alpha.
    Rgba,
    /// One byte a pixel: the signed distances of glyphs.
    Distance,
    /// Two bytes a pixel, 5-6-5 colour without alpha: half the memory for what a video or a camera fills.
    Rgb565,
};

/// A picture that can be drawn. Rows run from the top, and (0, 0) in texture coordinates is the top left corner.
/// It reaches the graphics card when it is first drawn, so making one needs no graphics context.
class Texture {
public:
    /// Where the bake stored a picture: `Image::Compress`ed and premultiplied, in a part of a file.
    struct Source {
        std::string path;
        int offset = 0;
        int length = 0;
    };

    /// A baked picture. It is not read until it is drawn, which happens from a page of the `Atlas`.
    static std::shared_ptr<Texture> FromBake(Source source, int width, int height);
    static std::shared_ptr<Texture> CreatePage(int width, int height);
    /// Decodes the bytes of a PNG or JPEG file; none if they are neither. May be called on any thread.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    /// A texture to `Update` or for a camera to draw into. It is transparent when no pixels are given.
    static std::shared_ptr<Texture> Create(int width, int height, PixelFormat format = PixelFormat::Rgba,
                                           std::span<const std::uint8_t> pixels = {});
    /// A target from a pool: one of that size and format that nobody holds any more serves again, with whatever it
    /// showed last. Idle targets of other shapes go when a new one is made.
    static std::shared_ptr<Texture> GetTemporary(int width, int height, PixelFormat format);
    ~Texture();

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Whether it keeps halved copies of itself, to be drawn from where it is shrunk.
    bool HasMipmaps() const { return _hasMipmaps; }
    PixelFormat Format() const { return _format; }

    /// Replaces all pixels of a created texture. Rows are tightly packed.
    void Update(std::span<const std::uint8_t> pixels) { Update(0, 0, _width, _height, pixels); }
    void Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
    /// Replaces all pixels from four bytes a pixel, converted to the texture's own format when that has colour.
    void UpdateRgba(std::span<const std::uint8_t> rgba);

    // A baked picture.
    bool IsBaked() const { return !_source.path.empty(); }
    /// Logs an error and gives a transparent picture if the file cannot be read.
    Image ReadBaked() const;
    /// The page that hosts it now, if any, and its top left corner there.
    const Texture* Page() const { return _page; }
    int PageX() const { return _pageX; }
    int PageY() const { return _pageY; }

    // A page.
    /// The picture must live until `Vacate`.
    void Host(const Texture& picture, int x, int y);
    void Vacate();

private:
    friend class gl::TextureObject;

    Texture(int width, int height, PixelFormat format);
    int BytesPerPixel() const;

    int _width;
    int _height;
    PixelFormat _format;
    bool _hasMipmaps = false;
    Source _source;
    mutable const Texture* _page = nullptr;
    mutable int _pageX = 0;
    mutable int _pageY = 0;
    std::vector<const Texture*> _guests;
    /// How many of them have been sent to the card.
    mutable std::size_t _sentGuests = 0;
    std::vector<std::uint8_t> _pixels;
    // The rows that changed since they were last sent to the card.
    mutable int _staleTop = 0;
    mutable int _staleBottom = 0;
    mutable std::unique_ptr<gl::TextureObject> _object;
};

} // namespace engine
