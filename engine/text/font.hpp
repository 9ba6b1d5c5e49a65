#pragma once

#include "engine/core/math.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

enum class FontWeight { Medium, Bold };

/// A glyph's distance field. Its corners are in ems from the pen, y up; a blank glyph has no texture.
struct GlyphPicture {
    const Texture* texture = nullptr;
    Vec2 min{0};
    Vec2 max{0};
    Vec2 uvMin{0};
    Vec2 uvMax{0};
};

/// A glyph as shaping leaves it, measured in ems.
struct ShapedGlyph {
    unsigned id = 0;
    /// The index of the character that it shows.
    size_t character = 0;
    float advance = 0;
    Vec2 offset{0};
};

/// One typeface. A glyph is turned into a distance field when it is first drawn, and serves every size from then on.
class Font {
public:
    /// How far a distance field reaches to either side of a glyph's edge, in ems.
    static constexpr float SPREAD = 0.21875f;

    /// The face of that weight if it has the character, else the fallback face.
    static Font& For(char32_t character, FontWeight weight);

    /// A file that cannot be read logs an error and gives a face without glyphs.
    explicit Font(const std::string& path);
    ~Font();

    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    const GlyphPicture& Picture(unsigned glyph);

private:
    struct Face;

    bool Has(char32_t character) const;

    std::unique_ptr<Face> _face;
};

} // namespace engine
