/*
 * Parses the SVG sheets and indexes their ids, style classes and sprites by name. The constructor
 * loads each sheet and lets Index walk its tree, which hands style text to ReadRules and elements
 * with ids to Define, once per table row. Find and FindClass then answer lookups from the finished
 * index. Definitions point into the sheets, so they are valid only as long as the library lives.
 */
#include "tools/bake/sprites/art_library.hpp"

#include <fmt/core.h>

namespace bake {
namespace {

constexpr std::string_view ART_FOLDER = "art/";
constexpr const char* PALETTE = "art/palette.svg";

void ReadRules(Sheet& sheet, const std::string& style) {
    for (const std::string& rule : Split(style, "}")) {
        const std::vector<std::string> halves = Split(rule, "{");
        if (halves.size() != 2) {
            // The parsing helpers throw without a position; Index catches this and adds the file
            // and line.
            throw std::invalid_argument("cannot read the style rule \"" + rule + "\"");
        }
        for (const std::string& selector : Split(halves[0], ",")) {
            if (!selector.starts_with('.')) {
                throw std::invalid_argument("only class selectors are known, not \"" + selector + "\"");
            }
            for (const std::string& declaration : Split(halves[1], ";")) {
                const std::vector<std::string> pair = Split(declaration, ":");
                if (pair.size() != 2) {
                    throw std::invalid_argument("cannot read the declaration \"" + declaration + "\"");
                }
                // Declarations are merged one by one: a later rule for the same class replaces the
                // properties it names and leaves the others.
                sheet.classes[selector.substr(1)][pair[0]] = pair[1];
            }
        }
    }
}

} // namespace

ArtLibrary::ArtLibrary(const Oven& oven) {
    for (const std::string& file : oven.Sources("art", ".svg")) {
        // Map entries do not move when others are added, so the pointers that Index stores stay
        // valid. The root must be in its final place before it is indexed, for the same reason.
        Sheet& sheet = _sheets[file];
        sheet.file = file;
        sheet.root = ParseXml(file, oven.Read(file));
        Index(sheet, sheet.root, {});
    }
}

void ArtLibrary::Index(Sheet& sheet, const Element& element, const Parameters& outer) {
    try {
        const bool isContainer = element.tag == "svg" || element.tag == "defs";
        const bool needsRows = isContainer || element.tag == "style" || element.attributes.contains("id");
        // Only containers, styles and elements with an id have their table read here; others pass
        // an empty one. Children are visited once for each row, with that row's values.
        for (const Parameters& row : ParseTable(needsRows ? element.Get("data-for") : "", outer)) {
            if (element.tag == "style" && !element.children.empty()) {
                ReadRules(sheet, Substitute(element.children.front().text, row));
            } else if (element.attributes.contains("id")) {
                Define(sheet, element, row);
            }
            for (const Element& child : element.children) {
                Index(sheet, child, row);
            }
        }
    } catch (const std::invalid_argument& fault) {
        throw SourceError(fmt::format("{}:{}", sheet.file, element.line), fault.what());
    }
}

void ArtLibrary::Define(Sheet& sheet, const Element& element, const Parameters& parameters) {
    const std::string id = Substitute(element.Get("id"), parameters);
    const Definition definition{&sheet, &element, parameters};
    // An existing entry is left as it is, so the checks below compare the new element with the
    // first one. Two different elements may not share an id, and a symbol may not repeat one even
    // across its own rows, since each symbol becomes a sprite.
    const auto [entry, isNew] = sheet.definitions.emplace(id, definition);
    if (!isNew && (entry->second.element != &element || element.tag == "symbol")) {
        throw std::invalid_argument("the id \"" + id + "\" is used twice");
    }
    if (!isNew) {
        // The same element reached through several rows takes its values from whoever refers to it.
        entry->second.parameters.clear();
    }
    if (element.tag != "symbol") {
        return;
    }
    const std::string path = sheet.file.substr(ART_FOLDER.size());
    // The sheet's folder counts but its file name does not: "close" in "art/ui/icons.svg" becomes
    // "ui/close". For a sheet directly under "art/", rfind gives npos, and adding 1 wraps to 0,
    // which leaves no prefix.
    const std::string name = path.substr(0, path.rfind('/') + 1) + id;
    // Sprite names are later pasted into JSON without escaping, so characters that would break it
    // are refused. A slash in the id would move the sprite to another folder.
    if (name.find_first_of("\"\\\t\n") != std::string::npos || id.find('/') != std::string::npos) {
        throw std::invalid_argument("\"" + id + "\" cannot name a sprite");
    }
    // Sheets in one folder share their sprite names, so this catches a clash between files.
    if (const auto [other, added] = _sprites.emplace(name, definition); !added) {
        throw std::invalid_argument("the sprite \"" + name + "\" is also in " + other->second.sheet->file);
    }
}

const Sheet& ArtLibrary::SheetAt(const std::string& file) const {
    const auto found = _sheets.find(file);
    if (found == _sheets.end()) {
        throw std::invalid_argument("there is no sheet " + file);
    }
    return found->second;
}

const Definition& ArtLibrary::Find(const Sheet& from, const std::string& reference) const {
    const std::size_t hash = reference.find('#');
    if (hash != std::string::npos) {
        const Sheet& first = hash == 0 ? from : SheetAt(std::string(ART_FOLDER) + reference.substr(0, hash));
        // The sheet comes first, so its ids hide equal ones in the palette. The palette is looked
        // up before the loop starts, so it must exist even when the sheet has the id.
        for (const Sheet* sheet : {&first, &SheetAt(PALETTE)}) {
            if (const auto found = sheet->definitions.find(reference.substr(hash + 1));
                found != sheet->definitions.end()) {
                return found->second;
            }
        }
    }
    throw std::invalid_argument("nothing is called \"" + reference + "\"");
}

const Attributes& ArtLibrary::FindClass(const Sheet& from, const std::string& name) const {
    for (const Sheet* sheet : {&from, &SheetAt(PALETTE)}) {
        if (const auto found = sheet->classes.find(name); found != sheet->classes.end()) {
            // The first match is returned whole; properties from a palette class of the same name
            // are not mixed in.
            return found->second;
        }
    }
    throw std::invalid_argument("there is no class \"" + name + "\"");
}

} // namespace bake
