/*
 * Each font file is opened twice, by HarfBuzz to shape text and by FreeType to draw glyphs, and
 * the glyph ids that shaping returns are the ones to ask pictures for. A picture is made on its
 * first request: the glyph is rendered enlarged, turned into a distance field, and packed into an
 * atlas that all fonts share. Each face then caches it. Atlas and caches are filled without a
 * lock, so calls must come from one thread at a time.
 */
#include "engine/text/font.hpp"

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/render/texture.hpp"
#include "engine/text/distance_field.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

// The size of an em in the finished field, not in the enlarged drawing.
constexpr int PIXELS_PER_EM = 64;
// Comes to exactly 14, so the margin in pixels and the margin in ems agree. A spread that is not a
// whole number of pixels would shift each glyph against its corners.
constexpr int SPREAD_PIXELS = static_cast<int>(Font::SPREAD * PIXELS_PER_EM);
/// Glyphs are drawn this much larger than their fields, to find their edges between the pixels.
constexpr int OVERSAMPLING = 3;
constexpr int PAGE_SIZE = 1024;

/// Packs the fields of all faces onto shared pages, row by row, so that mixed text is one batch.
class GlyphAtlas {
public:
    GlyphPicture Add(const GreyImage& field) {
        // The row is full, so the next one starts below its tallest field.
        if (_x + field.width > PAGE_SIZE) {
            _x = 0;
            _y += std::exchange(_rowHeight, 0);
        }
        // Earlier pages are not filled any further, but they stay in the list, because pictures
        // hold plain pointers to their textures.
        if (_pages.empty() || _y + field.height > PAGE_SIZE) {
            _pages.push_back(Texture::Create(PAGE_SIZE, PAGE_SIZE, PixelFormat::Distance));
            _x = _y = _rowHeight = 0;
        }
        _pages.back()->Update(_x, _y, field.width, field.height, field.pixels);
        // Fields are stored top row first while corners have y up, so `uvMin` takes the lower
        // edge, which has the larger y. A field of 32 by 40 at the page's origin gets (32, 0) /
        // 1024 as `uvMax` and (0, 40) / 1024 as `uvMin`.
        GlyphPicture picture{.texture = _pages.back().get(),
                             .uvMin = Vec2(_x, _y + field.height) / float{PAGE_SIZE},
                             .uvMax = Vec2(_x + field.width, _y) / float{PAGE_SIZE}};
        // One pixel stays free to the right and below, so that neighbouring fields never touch.
        _x += field.width + 1;
        _rowHeight = std::max(_rowHeight, field.height + 1);
        return picture;
    }

private:
    std::vector<std::shared_ptr<Texture>> _pages;
    int _x = 0;
    int _y = 0;
    int _rowHeight = 0;
};

// A null face, a failed load and a blank glyph such as a space all give a picture without a
// texture, which takes no room in the atlas.
GlyphPicture MakePicture(FT_Face face, unsigned glyph) {
    if (!face || FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GreyImage coverage{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
    if (coverage.width == 0 || coverage.height == 0) {
        return {};
    }
    for (int row = 0; row < coverage.height; ++row) {
        // The pitch is the step between rows and may differ from the width, so rows are copied one
        // at a time.
        const unsigned char* pixels = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), pixels, pixels + coverage.width);
    }

    static GlyphAtlas atlas;
    const GreyImage field = MakeDistanceField(coverage, OVERSAMPLING, SPREAD_PIXELS);
    const Vec2 size = Vec2(field.width, field.height) / float{PIXELS_PER_EM};
    // The bitmap's offsets are in enlarged pixels, hence the extra factor, and the field reaches
    // further out by its margin. A bitmap top of 135 gives 135 / 192 + 0.21875, about 0.92 ems
    // above the baseline.
    const Vec2 topLeft = Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top) / float{PIXELS_PER_EM * OVERSAMPLING} +
                         Vec2(-Font::SPREAD, Font::SPREAD);
    GlyphPicture picture = atlas.Add(field);
    picture.min = {topLeft.x, topLeft.y - size.y};
    picture.max = {topLeft.x + size.x, topLeft.y};
    return picture;
}

} // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    float unitsPerEm = 1;
    // References to the values stay valid when the map grows, which Font::Picture relies on when
    // it returns one.
    std::unordered_map<unsigned, GlyphPicture> pictures;
};

Font& Font::For(char32_t character, FontWeight weight) {
    static Font bold(paths::Content("fonts/Quicksand-Bold.ttf"));
    static Font medium(paths::Content("fonts/Quicksand-Medium.ttf"));
    Font& wanted = weight == FontWeight::Bold ? bold : medium;
    // Characters up to '~' are taken from the wanted face without a lookup. The fallback font is
    // not even loaded until some other character is missing.
    if (character <= U'~' || wanted.Has(character)) {
        return wanted;
    }
    static Font fallback(paths::Content("fonts/DejaVuSans.ttf"));
    return fallback;
}

Font::Font(const std::string& path) : _face(std::make_unique<Face>()) {
    // After a failure `outlines` and `shaper` stay null. Has, Shape and MakePicture check for that
    // and give nothing.
    if (FT_Init_FreeType(&_face->library) != 0 || FT_New_Face(_face->library, path.c_str(), 0, &_face->outlines) != 0) {
        Log::Error("Cannot read the font {}", path);
        return;
    }
    FT_Set_Pixel_Sizes(_face->outlines, 0, PIXELS_PER_EM * OVERSAMPLING);

    // The font keeps its own reference to the face, and the face to the blob, so the local ones
    // can be released at once.
    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(file, 0);
    _face->shaper = hb_font_create(tables);
    _face->unitsPerEm = static_cast<float>(hb_face_get_upem(tables));
    hb_face_destroy(tables);
    hb_blob_destroy(file);
}

Font::~Font() {
    hb_font_destroy(_face->shaper);
    // Also closes the face that was opened from this library, so `outlines` needs no call of its
    // own.
    FT_Done_FreeType(_face->library);
}

// FreeType returns index 0 for a character that the face does not map.
bool Font::Has(char32_t character) const {
    return _face->outlines && FT_Get_Char_Index(_face->outlines, character) != 0;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
    if (!_face->shaper) {
        return {};
    }
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned index = 0; index < text.size(); ++index) {
        // The index goes in as the cluster, which shaping carries along. That is how each glyph
        // finds its character again.
        hb_buffer_add(buffer.get(), text[index], index);
    }
    // Set before the guess, which then fills in just the script and the language. Left to right
    // order also keeps the clusters ascending.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // Without ligatures the caret can stand between any two letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};
    hb_shape(_face->shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned index = 0; index < count; ++index) {
        // After shaping, `codepoint` holds a glyph id. Positions are in font units, HarfBuzz's
        // default scale, so dividing by the units of an em gives ems.
        glyphs.push_back({.id = infos[index].codepoint,
                          .character = infos[index].cluster,
                          .advance = static_cast<float>(positions[index].x_advance) / _face->unitsPerEm,
                          .offset = Vec2(positions[index].x_offset, positions[index].y_offset) / _face->unitsPerEm});
    }
    return glyphs;
}

const GlyphPicture& Font::Picture(unsigned glyph) {
    const auto [entry, isNew] = _face->pictures.try_emplace(glyph);
    // An empty picture is cached as well, so a blank or unreadable glyph is tried only once.
    if (isNew) {
        entry->second = MakePicture(_face->outlines, glyph);
    }
    return entry->second;
}

} // namespace engine
