#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standins {

/// What the stand-in browser shows of an HTML page: its title, and its text cut into headings and paragraphs.
struct WebPage {
    struct Block {
        std::string text;
        bool isHeading = false;

        bool operator==(const Block&) const = default;
    };

    std::string title;
    std::vector<Block> blocks;

    /// Any text gives a page.
    static WebPage FromHtml(std::string_view html);
};

} // namespace standins
