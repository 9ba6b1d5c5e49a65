/*
 * Turns names into drawable regions of baked textures by way of an index file. The first look-up
 * reads the whole index, which then serves every later one. A sprite is a shared pointer to an
 * unchanging definition, so copies are cheap. Sprites can also be made without the index, from a
 * texture or as plain white.
 */
#include "engine/render/sprite.hpp"

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/texture.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/json.hpp"

#include <map>

namespace engine {
namespace {

constexpr std::string_view INDEX_FILE = "sprites.json";

using SpriteIndex = std::map<std::string, Sprite, std::less<>>;

Vec4 ReadFour(const Json& list) {
    Vec4 numbers(0);
    for (int i = 0; i < 4; ++i) {
        numbers[i] = list[static_cast<std::size_t>(i)].AsFloat();
    }
    return numbers;
}

/// The index has y down, both for the picture's pixels and for the art's box.
Sprite ReadSprite(const std::string& name, const Json& entry) {
    const Vec4 size = ReadFour(entry["size"]);
    const Vec2 inner(size.x, size.y);
    const Vec2 padded(size.z, size.w);
    const Vec4 box = ReadFour(entry["box"]);
    const Vec4 slice = ReadFour(entry["slice"]);
    Texture::Source source{paths::Content(entry["file"].AsString()), entry["offset"].AsInt(), entry["length"].AsInt()};
    // Both flips of y happen here. The bottom left corner takes the larger v, since the texture's
    // rows run down. A box of x -10, y -20, width 30 and height 50 becomes min (-10, -30) and max
    // (20, 20), with y up from the pivot.
    return Sprite(
        Sprite::Definition{.name = name,
                           .texture = Texture::FromBake(std::move(source), RoundToInt(padded.x), RoundToInt(padded.y)),
                           .uvMin = (Vec2(Atlas::PADDING) + Vec2(0, inner.y)) / padded,
                           .uvMax = (Vec2(Atlas::PADDING) + Vec2(inner.x, 0)) / padded,
                           .min = {box.x, -(box.y + box.w)},
                           .max = {box.x + box.z, -box.y},
                           .border = {slice.x, slice.y, slice.z, slice.w}});
}

SpriteIndex ReadIndex() {
    const std::string path = paths::Content(INDEX_FILE);
    const std::optional<Json> document = Json::Parse(Files::Read(path).value_or(""));
    if (!document) {
        Log::Error("Cannot read the sprite index {}", path);
        return {};
    }
    SpriteIndex index;
    for (const auto& [name, entry] : (*document)["sprites"].Members()) {
        index.emplace(name, ReadSprite(name, entry));
    }
    return index;
}

// Read once, on first use. If that fails the index stays empty for the rest of the run, and every
// name is then unknown.
const SpriteIndex& Index() {
    static const SpriteIndex index = ReadIndex();
    return index;
}

} // namespace

Sprite::Sprite(std::string_view name) {
    if (name.empty()) {
        return;
    }
    // The copy shares the index's definition, so two sprites looked up by the same name compare
    // equal.
    if (const auto found = Index().find(name); found != Index().end()) {
        *this = found->second;
    } else {
        Log::Error("There is no sprite named '{}'", name);
    }
}

Sprite::Sprite(Definition definition) : _definition(std::make_shared<const Definition>(std::move(definition))) {}

// Each call makes a new definition, and equality compares definitions by address, so two sprites
// made from one texture are not equal.
Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    if (!texture) {
        return {};
    }
    // Must come before the texture is moved into the definition.
    const Vec2 half = Vec2(texture->Width(), texture->Height()) / 2.0f;
    return Sprite(Definition{.texture = std::move(texture), .min = -half, .max = half});
}

// Has no texture. The one definition is kept, so all white sprites compare equal.
Sprite Sprite::White() {
    const Vec2 half(ART_UNITS_PER_WORLD_UNIT / 2);
    static const Sprite white(Definition{.name = "white", .min = -half, .max = half});
    return white;
}

bool Sprite::Exists(std::string_view name) {
    return Index().contains(name);
}

std::vector<std::string> Sprite::Names() {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : Index()) {
        names.push_back(name);
    }
    return names;
}

// Stands in for the missing definition, so that the accessors need no check for none.
const Sprite::Definition& Sprite::None() {
    static const Definition none;
    return none;
}

} // namespace engine
