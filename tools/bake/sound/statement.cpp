/*
 * Splits the text of scores and recipes into lines of words and options, and converts the parts to
 * numbers and keys. ReadStatements makes one Statement per meaningful line and gives it its place
 * as "file:line", which Fail puts into every error. A reader takes the options it knows, which
 * removes them, and calls Finish last so that leftovers are reported.
 */
#include "tools/bake/sound/statement.hpp"

#include "engine/core/strings.hpp"
#include "tools/bake/oven.hpp"

#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/core.h>

namespace bake::sound {

Statement::Statement(std::string place, const std::string& text) : _place(std::move(place)), _text(text) {
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        // Only the first '=' divides, so "a=b=c" sets a to "b=c". A word that begins with '='
        // counts as a plain word, and a repeated option keeps its last value.
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos || equals == 0) {
            _words.push_back(word);
        } else {
            _options[word.substr(0, equals)] = word.substr(equals + 1);
        }
    }
}

const std::string& Statement::Word(std::size_t index) const {
    if (index >= _words.size()) {
        Fail("the line ends too early");
    }
    return _words[index];
}

void Statement::Fail(const std::string& reason) const {
    throw SourceError(_place, reason);
}

std::optional<std::string> Statement::Option(const std::string& name) {
    auto option = _options.extract(name);
    return option ? std::optional(option.mapped()) : std::nullopt;
}

double Statement::Number(const std::string& name, double fallback) {
    const std::optional<std::string> value = Option(name);
    return value ? ToNumber(*value) : fallback;
}

std::vector<double> Statement::Numbers(const std::string& name) {
    std::vector<double> numbers;
    if (const std::optional<std::string> value = Option(name)) {
        for (const std::string& word : engine::Split(*value, ",")) {
            numbers.push_back(ToNumber(word));
        }
    }
    return numbers;
}

void Statement::Finish() const {
    if (!_options.empty()) {
        Fail(fmt::format("unknown option '{}'", _options.begin()->first));
    }
}

double Statement::ToNumber(const std::string& word) const {
    double number = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    // The whole word must be used up, which rejects "3x". The finite check is needed because
    // from_chars also accepts "inf" and "nan".
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
        Fail(fmt::format("'{}' is not a number", word));
    }
    return number;
}

int Statement::ToKey(const std::string& word) const {
    std::string_view rest = word;
    const std::optional<int> pitchClass = TakePitchClass(rest);
    if (!pitchClass || rest.size() != 1 || rest[0] < '0' || rest[0] > '8') {
        Fail(fmt::format("'{}' is not a note", word));
    }
    // Octave 0 starts at key 12. "F#5" has pitch class 6 and gives 6 + 12 * 6 = 78, while "Cb4"
    // has -1 and gives 59, the B below.
    return *pitchClass + 12 * (rest[0] - '0' + 1);
}

std::vector<Statement> ReadStatements(const std::string& file, const std::string& text) {
    std::vector<Statement> statements;
    int number = 0;
    for (const std::string& line : engine::Split(text, "\n")) {
        // Counted before the filter, so skipped lines still move the number on.
        ++number;
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start != std::string::npos && line[start] != '#') {
            statements.emplace_back(fmt::format("{}:{}", file, number), line);
        }
    }
    return statements;
}

std::optional<int> TakePitchClass(std::string_view& text) {
    // Indexed from 'A', so the scale starts at 9 and drops to 0 at 'C'.
    constexpr int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};
    if (text.empty() || text[0] < 'A' || text[0] > 'G') {
        return std::nullopt;
    }
    int pitchClass = SEMITONES[text[0] - 'A'];
    text.remove_prefix(1);
    // At most one accidental is taken, so the result runs from -1 for "Cb" to 12 for "B#". Upper
    // case 'B' is a note and lower case 'b' a flat: "Bb" gives 10.
    if (text.starts_with('#') || text.starts_with('b')) {
        pitchClass += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return pitchClass;
}

} // namespace bake::sound
