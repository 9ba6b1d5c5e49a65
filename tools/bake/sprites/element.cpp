/*
 * Reads an XML text with libxml2 and copies it into a tree of Elements, so that nothing refers to
 * the parser's document afterwards. ParseXml keeps the parser's first error for its exception, and
 * Convert walks the nodes recursively.
 */
#include "tools/bake/sprites/element.hpp"

#include "tools/bake/oven.hpp"

#include <memory>

#include <fmt/core.h>
#include <libxml/parser.h>

namespace bake {
namespace {

std::string ToString(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

Element Convert(const xmlNode& node) {
    Element element;
    element.tag = ToString(node.name);
    element.line = node.line;
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        // libxml2 keeps a declared prefix apart from the name, so xlink:href is stored as href.
        element.attributes[ToString(attribute->name)] =
            attribute->children ? ToString(attribute->children->content) : "";
    }
    for (const xmlNode* child = node.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            element.children.push_back(Convert(*child));
        } else if (child->type == XML_TEXT_NODE && !xmlIsBlankNode(child)) {
            // Only the text is set, as the empty tag marks a text run. CDATA arrives here too,
            // because XML_PARSE_NOCDATA turns it into text nodes.
            element.children.emplace_back().text = ToString(child->content);
        }
    }
    return element;
}

} // namespace

std::string Element::Get(const std::string& name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? "" : found->second;
}

Element ParseXml(const std::string& file, std::string_view text) {
    static std::once_flag started;
    std::call_once(started, xmlInitParser);

    std::pair<int, std::string> firstError;
    xmlSetStructuredErrorFunc(&firstError, [](void* context, auto* error) {
        auto& [line, reason] = *static_cast<decltype(firstError)*>(context);
        // Keeps the first error, as later ones are often its consequences.
        if (reason.empty()) {
            line = error->line;
            reason = error->message;
        }
    });
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), file.c_str(), nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOCDATA),
        xmlFreeDoc);
    // The handler holds the address of a local variable, so it must go before this call ends, also
    // by the throw.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!document) {
        const auto& [line, reason] = firstError;
        throw SourceError(fmt::format("{}:{}", file, line), reason.substr(0, reason.find('\n')));
    }
    return Convert(*xmlDocGetRootElement(document.get()));
}

// Turns a<b into a&#60;b. An apostrophe may stay, because Markup puts attribute values in double
// quotes.
std::string EscapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '&' || c == '<' || c == '"') {
            escaped += fmt::format("&#{};", static_cast<int>(c));
        } else {
            escaped += c;
        }
    }
    return escaped;
}

} // namespace bake
