/*
 * Turns a rig's source text into a flat list of lines. CutIntoLines splits a file into words, and
 * Expander walks the result in order, copying plain lines out and putting the expansion of
 * `include`, `use` and `for` in place of the line itself. Expansions go through Expand again, so
 * they can nest. A `def` is known from its line onwards, across files. Readers then strip options
 * from a RigLine with its Take methods before they look at the words by position.
 */
#include "engine/skeleton/format/rig_text.hpp"

#include "engine/core/strings.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <map>
#include <span>
#include <sstream>

namespace engine {
namespace {

// Counts includes, uses and loops together, so a file that includes itself ends in an error and
// not in endless recursion.
constexpr int MAX_NESTING = 24;

std::optional<float> ParseProduct(std::string_view text) {
    // Cutting at the last sign groups from the left: "12/3*2" is (12/3)*2 = 8. A missing operand
    // or a zero divisor makes the whole text no number.
    const size_t sign = text.find_last_of("*/");
    if (sign != std::string_view::npos) {
        const auto left = ParseProduct(text.substr(0, sign));
        const auto right = ParseProduct(text.substr(sign + 1));
        if (!left || !right || (text[sign] == '/' && *right == 0)) {
            return std::nullopt;
        }
        return text[sign] == '*' ? *left * *right : *left / *right;
    }
    // Negating a fragment's negative argument gives two minus signs.
    if (text.starts_with("--")) {
        text.remove_prefix(2);
    }
    float value = 0;
    // The number has to reach the end of the text, so "3px" is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::vector<RigLine> CutIntoLines(const std::string& file, const std::string& text) {
    std::vector<RigLine> lines;
    int number = 0;
    for (const std::string& row : Split(text, "\n")) {
        // A blank row gets the indent -1, but it has no words and is dropped below. A tab counts
        // as one column.
        RigLine line{{}, static_cast<int>(row.find_first_not_of(" \t")), fmt::format("{}:{}", file, ++number)};
        std::istringstream stream(row);
        // Quotes keep spaces inside a word. A lone "#" ends the line, while a later word such as
        // "#ff0000" is kept as a colour.
        for (std::string word; stream >> std::quoted(word) && word != "#";) {
            line.words.push_back(word);
        }
        if (!line.words.empty() && !line.words[0].starts_with('#')) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

/// Lines with named holes in them: the body of a `def` or a `for`.
struct Fragment {
    std::vector<std::string> parameters;
    std::vector<RigLine> body;

    // Works on a copy, so that one body can be filled many times.
    std::vector<RigLine> Fill(std::span<const std::string> arguments, const RigLine& at) const {
        if (arguments.size() != parameters.size()) {
            at.Fail(fmt::format("expected {} values, found {}", parameters.size(), arguments.size()));
        }
        std::vector<RigLine> lines = body;
        for (RigLine& line : lines) {
            // Moves the body so that its first line lands at the indent of `at`: lines at 4 and 6,
            // used at 0, come out at 0 and 2. An empty body never gets to front().
            line.indent += at.indent - body.front().indent;
            for (std::string& word : line.words) {
                FillWord(word, arguments);
            }
        }
        return lines;
    }

    void FillWord(std::string& word, std::span<const std::string> arguments) const {
        // Holes that match no parameter stay, which lets the body of an outer loop carry the holes
        // of an inner one.
        for (size_t i = 0; i < parameters.size() && word.find('{') != std::string::npos; ++i) {
            word = ReplaceAll(word, "{" + parameters[i] + "}", arguments[i]);
        }
    }
};

class Expander {
public:
    // Keeps only a reference, so the reader must outlive the expander.
    explicit Expander(const RigFiles& files) : _files(files) {}

    // Empties the expander; call it once, after the includes.
    std::vector<RigLine> TakeLines() { return std::move(_lines); }

    void Include(const std::string& file, const RigLine& at, int depth) {
        const auto text = _files(file);
        if (!text) {
            at.Fail("cannot read " + file);
        }
        Expand(CutIntoLines(file, *text), depth + 1);
    }

private:
    void Expand(const std::vector<RigLine>& lines, int depth) {
        for (auto next = lines.begin(); next != lines.end();) {
            const RigLine& line = *next++;
            const std::string& keyword = line.words[0];
            if (depth > MAX_NESTING) {
                line.Fail("a fragment or file takes itself in");
            }
            if (keyword == "def" || keyword == "for") {
                // The block ends at the first line that is indented no deeper than its head, so
                // inner blocks stay inside it.
                const auto end =
                    std::find_if(next, lines.end(), [&](const RigLine& other) { return other.indent <= line.indent; });
                ReadBlock(line, {next, end}, depth);
                next = end;
            } else if (keyword == "use") {
                Use(line, depth);
            } else if (keyword == "include") {
                Include(line.Word(1) + ".inc", line, depth);
            } else {
                _lines.push_back(line);
            }
        }
    }

    void ReadBlock(const RigLine& head, std::vector<RigLine> body, int depth) {
        // Word(1) fails on a head without a name, before begin() + 2 could run past the end.
        const std::string& name = head.Word(1);
        const std::vector<std::string> rest(head.words.begin() + 2, head.words.end());
        if (head.words[0] == "def") {
            // A later `def` of the same name takes the place of the earlier one.
            _fragments[name] = {rest, std::move(body)};
            return;
        }
        if (head.Word(2) != "in") {
            head.Fail("a loop is written 'for NAME in VALUES'");
        }
        // "for x,y in 1,2 3,4" runs the body twice, with x=1 y=2 and then x=3 y=4. The subspan
        // skips the "in".
        const Fragment loop{Split(name, ","), std::move(body)};
        for (const std::string& values : std::span(rest).subspan(1)) {
            Expand(loop.Fill(Split(values, ","), head), depth + 1);
        }
    }

    void Use(const RigLine& line, int depth) {
        const auto fragment = _fragments.find(line.Word(1));
        if (fragment == _fragments.end()) {
            line.Fail("unknown fragment " + line.Word(1));
        }
        // Fill returns fresh lines, so a `def` inside the fragment may even replace the entry that
        // is being expanded.
        Expand(fragment->second.Fill(std::span(line.words).subspan(2), line), depth + 1);
    }

    const RigFiles& _files;
    std::map<std::string, Fragment> _fragments;
    std::vector<RigLine> _lines;
};

} // namespace

void RigLine::Fail(std::string_view reason) const {
    throw RigError(fmt::format("{}: {}", origin, reason));
}

const std::string& RigLine::Word(size_t index) const {
    if (index >= words.size()) {
        Fail("the line ends too soon");
    }
    return words[index];
}

float RigLine::Number(std::string_view text) const {
    const auto value = ParseProduct(text);
    if (!value) {
        Fail(fmt::format("'{}' is not a number", text));
    }
    return *value;
}

std::optional<std::string> RigLine::TakeOption(std::string_view name) {
    const std::string prefix = std::string(name) + "=";
    // Only the first match is taken. A repeated option stays among the words, where ExpectAtMost
    // can refuse it.
    const auto word = std::ranges::find_if(words, [&](const std::string& each) { return each.starts_with(prefix); });
    if (word == words.end()) {
        return std::nullopt;
    }
    std::string value = word->substr(prefix.size());
    words.erase(word);
    return value;
}

float RigLine::TakeNumber(std::string_view name, float otherwise) {
    const auto value = TakeOption(name);
    return value ? Number(*value) : otherwise;
}

bool RigLine::TakeFlag(std::string_view name) {
    return std::erase(words, name) > 0;
}

float RigLine::TakeMarked(char mark, float otherwise) {
    for (auto word = words.begin(); word != words.end(); ++word) {
        // The rest of the word has to be a number: with the mark 'x', "x3" gives 3 and "xray" is
        // left alone.
        if (const auto value = word->starts_with(mark) ? ParseProduct(word->substr(1)) : std::nullopt) {
            words.erase(word);
            return *value;
        }
    }
    return otherwise;
}

void RigLine::ExpectAtMost(size_t count) const {
    if (words.size() > count) {
        Fail(fmt::format("unexpected '{}'", words[count]));
    }
}

std::vector<RigLine> ReadRigLines(const std::string& file, const RigFiles& files) {
    Expander expander(files);
    // The placeholder line carries the file's name as its origin, so a missing top file is
    // reported under that name.
    expander.Include(file, {{}, 0, file}, 0);
    return expander.TakeLines();
}

} // namespace engine
