#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Attributes = std::map<std::string, std::string>;

/// A node of an SVG file. A run of text is an element without a tag.
struct Element {
    std::string tag;
    Attributes attributes;
    std::vector<Element> children;
    std::string text;
    int line = 0;

    /// Empty when the attribute is absent.
    std::string Get(const std::string& name) const;
};

Element ParseXml(const std::string& file, std::string_view text);
std::string EscapeXml(std::string_view text);

} // namespace bake
