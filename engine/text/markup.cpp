/*
 * A single pass cuts the text at each '<'. A recognised tag changes the current style or adds an
 * icon, and everything else is decoded into a run that copies the style of that moment. Bold,
 * underline and link are plain states, while colours form a stack, so only colours return to their
 * outer value when closed.
 */
#include "engine/text/markup.hpp"

#include "engine/core/strings.hpp"

#include <charconv>

namespace engine {
namespace {

// Gives an icon exactly one character, so that character indices count it like a letter.
constexpr char32_t ICON_PLACEHOLDER = 0xFFFC;
/// Bounds the search for a tag's end, so that a text full of '<' is still read in linear time.
constexpr size_t LONGEST_TAG = 256;

constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"black", "#000000"},  {"white", "#FFFFFF"},  {"grey", "#808080"}, {"red", "#FF0000"},    {"green", "#00A000"},
    {"yellow", "#FFEB04"}, {"orange", "#FF8000"}, {"blue", "#0000FF"}, {"purple", "#A020F0"}, {"cyan", "#00FFFF"},
};

std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) {
        return std::nullopt;
    }
    tag.remove_prefix(prefix.size());
    // Quotes go only when both ends carry the same one. A lone quote stays part of the value.
    const bool isQuoted = tag.size() >= 2 && (tag[0] == '"' || tag[0] == '\'') && tag.back() == tag[0];
    return isQuoted ? tag.substr(1, tag.size() - 2) : tag;
}

// Names are matched in lower case only. Whatever Color::Parse rejects leaves the whole tag as
// text.
std::optional<Color> ColorOf(std::string_view value) {
    for (const auto& [name, code] : NAMED_COLORS) {
        if (value == name) {
            return Color::Parse(code);
        }
    }
    return Color::Parse(value);
}

// Good for one text, as Read moves the runs out.
class MarkupReader {
public:
    std::vector<TextRun> Read(std::string_view text) {
        while (!text.empty()) {
            const size_t end = text[0] == '<' ? text.substr(0, LONGEST_TAG).find('>') : text.npos;
            const bool isTag = end != text.npos && ApplyTag(text.substr(1, end - 1));
            // The search starts at 1 so that a '<' that opens no tag is taken as text and the loop
            // advances. "1 < 2" becomes the runs "1 " and "< 2".
            const size_t length = isTag ? end + 1 : std::min(text.find('<', 1), text.size());
            if (!isTag) {
                AddText(text.substr(0, length));
            }
            text.remove_prefix(length);
        }
        return std::move(_runs);
    }

private:
    TextRun& StartRun() {
        // `_style` never holds characters, an icon or a colour, so the copy starts with those
        // empty.
        TextRun& run = _runs.emplace_back(_style);
        if (!_colors.empty()) {
            run.color = _colors.back();
        }
        return run;
    }

    void AddText(std::string_view text) { StartRun().characters = DecodeUtf8(text); }

    bool AddIcon(std::string_view value) {
        size_t index = 0;
        // Parsing stops at the first character that is not a digit, so "0, tint=1" gives 0.
        // Without a leading number the tag stays text.
        if (std::from_chars(value.data(), value.data() + value.size(), index).ec != std::errc{}) {
            return false;
        }
        TextRun& run = StartRun();
        run.characters = ICON_PLACEHOLDER;
        run.icon = index;
        run.tintsIcon = value.ends_with("tint=1");
        return true;
    }

    bool PushColor(std::string_view value) {
        const auto color = ColorOf(value);
        if (color) {
            _colors.push_back(*color);
        }
        return color.has_value();
    }

    bool ApplyTag(std::string_view tag) {
        if (const auto color = ValueOf(tag, "color=")) {
            return PushColor(*color);
        }
        if (const auto icon = ValueOf(tag, "sprite=")) {
            return AddIcon(*icon);
        }
        if (const auto link = ValueOf(tag, "link=")) {
            _style.link = *link;
        } else if (tag == "/link") {
            _style.link.reset();
        } else if (tag == "b" || tag == "/b") {
            // Not counted: one `</b>` ends any number of `<b>`.
            _style.isBold = tag == "b";
        } else if (tag == "u" || tag == "/u") {
            _style.isUnderlined = tag == "u";
        } else if (tag == "/color") {
            // In `<color=red>a<color=blue>b</color>c` the c is red again. An empty stack stays
            // empty.
            _colors.resize(_colors.empty() ? 0 : _colors.size() - 1);
        } else {
            return false;
        }
        return true;
    }

    std::vector<TextRun> _runs;
    TextRun _style;
    std::vector<Color> _colors;
};

} // namespace

std::vector<TextRun> ParseMarkup(std::string_view text) {
    return MarkupReader().Read(text);
}

} // namespace engine
