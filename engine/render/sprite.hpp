#pragma once

#include "engine/core/math.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// Art units in one world unit. On a canvas one art unit is one canvas unit.
inline constexpr float ART_UNITS_PER_WORLD_UNIT = 100;

/// A picture with a pivot: a cheap handle to a region of a texture, or none.
///
/// A name converts to the baked sprite of that name (`renderer.SetSprite("ui/close")`). An unknown name logs an error
/// and gives none; the empty name gives none silently. Keep constants as names, since a look-up reads the atlas index.
class Sprite {
public:
    /// Widths of the edges that a sliced sprite does not stretch, in art units.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    struct Definition {
        std::string name{};
        std::shared_ptr<Texture> texture{};
        /// Texture coordinates of the bottom left and top right corners.
        Vec2 uvMin{0, 1};
        Vec2 uvMax{1, 0};
        /// The same corners in art units from the pivot, y up.
        Vec2 min{0};
        Vec2 max{0};
        Border border{};
    };

    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    explicit Sprite(Definition definition);

    /// The whole texture, one art unit a pixel, with the pivot in the middle. None for no texture.
    static Sprite FromTexture(std::shared_ptr<Texture> texture);
    /// A plain white square, one world unit wide, with the pivot in the middle.
    static Sprite White();
    static bool Exists(std::string_view name);
    /// The names of all baked sprites, sorted.
    static std::vector<std::string> Names();

    explicit operator bool() const { return _definition != nullptr; }
    bool operator==(const Sprite&) const = default;

    // None has an empty name, no texture and no size.
    const std::string& Name() const { return Data().name; }
    const Texture* GetTexture() const { return Data().texture.get(); }
    /// In art units, like the corners.
    Vec2 Size() const { return Max() - Min(); }
    Vec2 Min() const { return Data().min; }
    Vec2 Max() const { return Data().max; }
    Border GetBorder() const { return Data().border; }
    /// The texture coordinates of a point given as fractions of the size from the bottom left corner.
    Vec2 UvAt(Vec2 fraction) const { return Data().uvMin + (Data().uvMax - Data().uvMin) * fraction; }

private:
    static const Definition& None();
    const Definition& Data() const { return _definition ? *_definition : None(); }

    std::shared_ptr<const Definition> _definition;
};

} // namespace engine
