/*
 * Turns one sprite definition into flat SVG text by walking its element tree. Compose reads the
 * sprite's settings and hands the definition to a Composer, whose Write resolves an element's
 * attributes, writes its children and wraps both in markup. Children sends child elements through
 * Rows, which calls Write once for each data-for row, while Instance enters a definition that a
 * use or a reference names. Referenced definitions gather in _defs along the way, so they are
 * complete only once the body has been written.
 */
#include "tools/bake/sprites/drawing.hpp"

#include "tools/bake/sprites/shapes.hpp"

#include <cmath>

#include <fmt/format.h>

namespace bake {
namespace {

// Counts open Write calls, so plain nested elements use it up as well. Without a limit, a
// definition that reaches itself would recurse until the stack ran out.
constexpr int DEEPEST_NESTING = 64;

// Only the attribute values are escaped here, because `inner` is already markup. The map yields
// attributes in name order, so equal elements give equal text, which Share relies on to recognise
// a copy.
std::string Markup(const std::string& tag, const Attributes& attributes, const std::string& inner) {
    std::string markup = "<" + tag;
    for (const auto& [name, value] : attributes) {
        markup += " " + name + "=\"" + EscapeXml(value) + "\"";
    }
    return markup + ">" + inner + "</" + tag + ">";
}

// Moves each channel towards 255 by the share. With 0.5, #804000 becomes #c0a080: 128 goes to
// 191.5 and rounds to 192, 64 goes to 160 and 0 to 128.
std::string Lighten(const std::string& hex, double share) {
    std::string mixed = "#";
    for (const std::size_t at : {1, 3, 5}) {
        mixed += fmt::format("{:02x}", std::lround(std::lerp(std::stoi(hex.substr(at, 2), nullptr, 16), 255, share)));
    }
    return mixed;
}

/// A wide stroke under an unstroked copy leaves only the outline of the shapes' union.
std::string MergeOutlines(const std::string& shapes, double strokeWidth) {
    // A stroke is centred on its edge, so half of the doubled width lies outside the shape, and
    // the copy on top hides the inner half. A width of 4 is drawn as 8 and shows as 4.
    return fmt::format(R"(<g stroke-width="{0}">{1}</g><g stroke="none">{1}</g>)", strokeWidth * 2, shapes);
}

/// Each copy has `step` applied once more than the one before it.
std::string Repeat(const std::string& markup, int count, const std::string& step) {
    std::string copies;
    std::string transform;
    for (int copy = 0; copy < count; ++copy) {
        copies += copy == 0 ? markup : Markup("g", {{"transform", transform}}, markup);
        // Extended after use, so the first copy has no transform, the second has the step once and
        // the third has it twice.
        transform += (copy == 0 ? "" : " ") + step;
    }
    return copies;
}

std::optional<std::array<double, 4>> FourNumbers(const std::string& text) {
    const std::vector<std::string> words = Split(text, " ,");
    if (words.empty()) {
        return std::nullopt;
    }
    if (words.size() != 4) {
        throw std::invalid_argument("expected four numbers, not \"" + text + "\"");
    }
    return std::array{ToNumber(words[0]), ToNumber(words[1]), ToNumber(words[2]), ToNumber(words[3])};
}

/// The values inside a definition: its own row's, else those from outside, else its `data-with` defaults.
Parameters ScopeOf(const Definition& definition, Parameters outer) {
    // merge keeps the keys that are already there, so the order of these calls is the order of
    // precedence. The defaults are substituted last and may therefore name values from the row or
    // from outside.
    Parameters scope = definition.parameters;
    scope.merge(outer);
    scope.merge(ParseAssignments(Substitute(definition.element->Get("data-with"), scope)));
    return scope;
}

/// Writes elements out as plain SVG and gathers the gradients, clips and filters that they refer to.
class Composer {
public:
    explicit Composer(const ArtLibrary& library) : _library(library) {}

    std::string Document(const Definition& sprite) {
        const std::string body = Instance(sprite, {});
        return "<defs>" + _defs + "</defs>" + body;
    }

private:
    std::string Instance(const Definition& definition, const Parameters& outer) {
        // Goes to Write and not to Rows, since the definition's parameters already hold its row;
        // Rows would expand the table again.
        return Write(*definition.sheet, *definition.element, ScopeOf(definition, outer));
    }

    std::string Children(const Sheet& sheet, const Element& parent, const Parameters& outer) {
        std::string markup;
        for (const Element& child : parent.children) {
            if (child.tag.empty()) {
                markup += EscapeXml(Substitute(child.text, outer));
            } else if (child.tag != "defs" && child.tag != "style") {
                markup += Rows(sheet, child, outer);
            }
        }
        return markup;
    }

    std::string Rows(const Sheet& sheet, const Element& element, const Parameters& outer) {
        try {
            std::string markup;
            for (Parameters& row : ParseTable(element.Get("data-for"), outer)) {
                Parameters scope = ParseAssignments(Substitute(element.Get("data-with"), row));
                scope.merge(row);
                markup += Write(sheet, element, scope);
            }
            return markup;
        } catch (const std::invalid_argument& fault) {
            throw SourceError(fmt::format("{}:{}", sheet.file, element.line), fault.what());
        }
    }

    std::string Write(const Sheet& sheet, const Element& element, const Parameters& scope) {
        if (++_depth > DEEPEST_NESTING) {
            throw std::invalid_argument("a shape uses itself");
        }
        std::string tag = element.tag;
        Attributes attributes = Resolve(sheet, element, scope);
        std::string inner = Children(sheet, element, scope);
        if (tag == "use") {
            // The scope of the use becomes the outer scope of the definition, which is how
            // data-with values reach the shape. The translation sits inside the group that keeps
            // the other attributes, so a transform on the use applies after x and y.
            inner = Instance(_library.Find(sheet, Take(attributes, "href")), scope);
            const double x = ToNumber(Take(attributes, "x"));
            const double y = ToNumber(Take(attributes, "y"));
            inner = fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", x, y, inner);
            tag = "g";
        } else if (tag == "symbol") {
            attributes.erase("viewBox");
            tag = "g";
        } else if (attributes.contains("href")) {
            attributes["href"] = Share(sheet, attributes["href"], scope);
        }
        ConvertShape(tag, attributes);
        if (attributes.contains("data-merge")) {
            inner = MergeOutlines(inner, ToNumber(Take(attributes, "data-merge")));
        }
        // Both are taken before Markup runs, so that neither is written out. A fraction is cut
        // off: 2.7 gives 2 copies.
        const int copies = static_cast<int>(ToNumber(Take(attributes, "data-repeat"), 1));
        const std::string step = Take(attributes, "data-step");
        --_depth;
        return Repeat(Markup(tag, attributes, inner), copies, step);
    }

    /// An element's own attributes win over its classes, and a later class wins over an earlier one.
    Attributes Resolve(const Sheet& sheet, const Element& element, const Parameters& scope) {
        Attributes attributes;
        for (const std::string& name : Split(Substitute(element.Get("class"), scope))) {
            for (const auto& [property, value] : _library.FindClass(sheet, name)) {
                attributes[property] = value;
            }
        }
        for (const auto& [name, value] : element.attributes) {
            // The id is dropped because a definition may be written many times, and Share gives
            // its copy a new one.
            if (name != "id" && name != "class" && name != "data-for" && name != "data-with") {
                attributes[name] = Substitute(value, scope);
            }
        }
        // Runs after both sources are combined, so that references in class rules are resolved
        // too. For url(#glow), ten characters long, substr(4, 5) leaves #glow.
        for (auto& [name, value] : attributes) {
            if (value.starts_with('@')) {
                value = Colour(sheet, value.substr(1));
            } else if (value.starts_with("url(") && value.ends_with(')')) {
                value = "url(" + Share(sheet, value.substr(4, value.size() - 5), scope) + ")";
            }
        }
        return attributes;
    }

    /// "rose-deep", or "rose-deep+40" for 40% of the way to white.
    std::string Colour(const Sheet& sheet, const std::string& name) const {
        const std::size_t plus = name.find('+');
        const Definition& colour = _library.Find(sheet, "#" + name.substr(0, plus));
        const std::string hex = Substitute(colour.element->Get("value"), colour.parameters);
        if (hex.size() != 7 || !hex.starts_with('#')) {
            throw std::invalid_argument("\"" + name + "\" is not a colour");
        }
        return plus == std::string::npos ? hex : Lighten(hex, ToNumber(name.substr(plus + 1)) / 100);
    }

    /// Copies a definition into the document, once, and gives the reference to the copy.
    std::string Share(const Sheet& sheet, const std::string& reference, const Parameters& scope) {
        const Definition& definition = _library.Find(sheet, reference);
        std::string markup = Instance(definition, scope);
        // The written text is the key, so one gradient used with two hues gets two copies, while
        // equal results share an id.
        const auto [entry, isNew] = _shared.emplace(markup, fmt::format("d{}", _shared.size()));
        if (isNew) {
            _defs += markup.insert(markup.find_first_of(" >"), " id=\"" + entry->second + "\"");
        }
        return "#" + entry->second;
    }

    const ArtLibrary& _library;
    std::map<std::string, std::string> _shared;
    std::string _defs;
    int _depth = 0;
};

} // namespace

std::string Drawing::Recipe() const {
    const std::array<double, 4> none{};
    return fmt::format("{} {} {} {} {}", name, scale, fmt::join(box.value_or(none), ","),
                       fmt::join(slice.value_or(none), ","), markup);
}

Drawing Compose(const ArtLibrary& library, const std::string& spriteName) {
    const Definition& sprite = library.Sprites().at(spriteName);
    const std::string file = fmt::format("{}:{}", sprite.sheet->file, sprite.element->line);
    const auto setting = [&](const std::string& name) {
        // The sprite's own attribute wins even when it is empty, so an empty data-slice switches
        // off the one on the sheet's root.
        const Element& holder = sprite.element->attributes.contains(name) ? *sprite.element : sprite.sheet->root;
        return Substitute(holder.Get(name), sprite.parameters);
    };
    try {
        return {.name = spriteName,
                .file = file,
                .markup = Composer(library).Document(sprite),
                .box = FourNumbers(Substitute(sprite.element->Get("viewBox"), sprite.parameters)),
                .slice = FourNumbers(setting("data-slice")),
                .scale = ToNumber(setting("data-scale"), 1)};
    } catch (const std::invalid_argument& fault) {
        throw SourceError(file, fault.what());
    }
}

} // namespace bake
