/*
 * Reduces HTML to a title and a flat list of headings and paragraphs in one pass, without building
 * a tree. Text gathers until a tag that is not inline ends the block, and is then cleaned and
 * stored under the tag that began it. Attributes are ignored.
 */
#include "standins/browser/web_page.hpp"

#include "engine/core/strings.hpp"

#include <algorithm>
#include <cctype>

namespace standins {
namespace {

/// A page may be of any size; a screen of labels may not.
constexpr std::size_t MAX_BLOCKS = 200;
constexpr std::size_t MAX_BLOCK_LENGTH = 2000;

constexpr std::string_view INLINE_TAGS[] = {"a", "b", "i", "u", "em", "strong", "span", "small", "code"};
constexpr std::string_view HEADING_TAGS[] = {"h1", "h2", "h3", "h4"};
/// The ampersand comes last, so that what it stands before is not read as an entity.
constexpr std::pair<std::string_view, std::string_view> ENTITIES[] = {
    {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}, {"&copy;", "©"}, {"&amp;", "&"}};

std::string PlainText(std::string_view markup) {
    std::string text;
    for (const char c : engine::Trim(markup)) {
        const bool isSpace = std::isspace(static_cast<unsigned char>(c));
        if (!isSpace || !text.ends_with(' ')) {
            text += isSpace ? ' ' : c;
        }
    }
    // Entities are replaced after white space is collapsed, so a run of non-breaking spaces keeps
    // its length.
    for (const auto& [entity, character] : ENTITIES) {
        text = engine::ReplaceAll(text, entity, character);
    }
    return engine::FirstCharacters(text, MAX_BLOCK_LENGTH);
}

/// Takes the text before `mark` and drops the mark.
std::string_view TakeThrough(std::string_view& text, std::string_view mark) {
    // With no mark left, find gives npos: all the text is taken, and the min below keeps the
    // removal within its end.
    const std::string_view before = text.substr(0, text.find(mark));
    text.remove_prefix(std::min(before.size() + mark.size(), text.size()));
    return before;
}

void AddBlock(WebPage& page, std::string_view tag, std::string text) {
    if (tag == "title") {
        page.title = std::move(text);
    } else if (!text.empty()) {
        page.blocks.push_back({tag == "li" ? "•  " + text : text, std::ranges::count(HEADING_TAGS, tag) > 0});
    }
}

} // namespace

WebPage WebPage::FromHtml(std::string_view html) {
    WebPage page;
    std::string blockTag;
    std::string markup;
    while (!html.empty() && page.blocks.size() < MAX_BLOCKS) {
        markup += TakeThrough(html, "<");
        const std::string_view inside = TakeThrough(html, html.starts_with("!--") ? "-->" : ">");
        const std::string tag = engine::ToLower(inside.substr(0, inside.find_first_of(" \t\r\n")));
        if (tag == "script" || tag == "style") {
            // Skips the body whole, since a less-than sign in a script would be read as a tag.
            TakeThrough(html, "</" + tag + ">");
        } else if (std::ranges::count(INLINE_TAGS, tag.substr(tag.starts_with('/') ? 1 : 0)) == 0) {
            // For an h1 around Hi, the closing tag stores Hi as a heading and becomes blockTag
            // itself, so text that follows it directly is stored as a paragraph.
            AddBlock(page, std::exchange(blockTag, tag), PlainText(std::exchange(markup, {})));
        }
    }
    // Text after the last tag has no further tag to end its block.
    AddBlock(page, blockTag, PlainText(markup));
    return page;
}

} // namespace standins
