#pragma once

#include "tools/bake/oven.hpp"
#include "tools/bake/sprites/element.hpp"
#include "tools/bake/sprites/parameters.hpp"

namespace bake {

/// The sprites in this folder are pictures for the stand-in server, and go into no atlas.
inline constexpr std::string_view SERVED_SPRITES = "served/";

struct Sheet;

/// An element with an id, together with the table row that gave it that id.
struct Definition {
    const Sheet* sheet = nullptr;
    const Element* element = nullptr;
    Parameters parameters;
};

/// One SVG file under `art/`.
struct Sheet {
    std::string file;
    Element root;
    std::map<std::string, Definition> definitions;
    std::map<std::string, Attributes> classes;
};

/// All sheets, parsed and indexed. Nothing is drawn, so it is cheap enough for any step that checks sprite names.
class ArtLibrary {
public:
    explicit ArtLibrary(const Oven& oven);
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    /// By full name ("ui/close").
    const std::map<std::string, Definition>& Sprites() const { return _sprites; }

    /// "#id" is looked for in the sheet, then in the palette; "ui/icons.svg#id" in that sheet.
    /// Both throw `std::invalid_argument` for an unknown name.
    const Definition& Find(const Sheet& from, const std::string& reference) const;
    const Attributes& FindClass(const Sheet& from, const std::string& name) const;

private:
    void Index(Sheet& sheet, const Element& element, const Parameters& outer);
    void Define(Sheet& sheet, const Element& element, const Parameters& parameters);
    const Sheet& SheetAt(const std::string& file) const;

    std::map<std::string, Sheet> _sheets;
    std::map<std::string, Definition> _sprites;
};

} // namespace bake
