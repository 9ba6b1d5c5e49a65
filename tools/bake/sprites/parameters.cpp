/*
 * Parses the small text formats of the sheets: lists, {name} placeholders, assignments and tables.
 * Split does the cutting for ParseAssignments and ParseTable, and ParseTable substitutes outer
 * values before it cuts, so a placeholder may supply whole rows.
 */
#include "tools/bake/sprites/parameters.hpp"

#include "engine/core/strings.hpp"

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

// The unsigned char matters: std::isalnum is undefined for most negative values, which the bytes
// of UTF-8 letters can be.
bool IsName(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of(separators));
        // The last piece has no separator after it, hence the minimum.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
        if (const std::string_view trimmed = engine::Trim(piece); !trimmed.empty()) {
            pieces.emplace_back(trimmed);
        }
    }
    return pieces;
}

std::string Substitute(std::string_view text, const Parameters& parameters) {
    std::string result;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        const std::string name(text.substr(0, text.find('}')));
        if (!IsName(name) || name.size() == text.size()) {
            // Only the brace is passed over, so a placeholder further in is still found: in "{
            // fill: {hue} }" the outer pair stays and {hue} is replaced.
            result += '{';
            continue;
        }
        const auto found = parameters.find(name);
        if (found == parameters.end()) {
            throw std::invalid_argument("no value for {" + name + "}");
        }
        // Goes straight to the result, so braces inside a value are not expanded again.
        result += found->second;
        text.remove_prefix(name.size() + 1);
    }
    return result += text;
}

Parameters ParseAssignments(std::string_view text) {
    Parameters parameters;
    for (const std::string& assignment : Split(text)) {
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos) {
            throw std::invalid_argument("expected name=value, not \"" + assignment + "\"");
        }
        // Cuts at the first equals sign, so a=b=c gives a the value b=c. A repeated name keeps its
        // last value.
        parameters[assignment.substr(0, equals)] = assignment.substr(equals + 1);
    }
    return parameters;
}

std::vector<Parameters> ParseTable(std::string_view table, const Parameters& outer) {
    if (table.empty()) {
        return {outer};
    }
    const std::vector<std::string> halves = Split(Substitute(table, outer), ":");
    if (halves.size() != 2) {
        throw std::invalid_argument("data-for must read \"names: row, row\"");
    }
    const std::vector<std::string> names = Split(halves[0]);
    std::vector<Parameters> rows;
    for (const std::string& row : Split(halves[1], ",")) {
        const std::vector<std::string> values = Split(row);
        if (values.size() != names.size()) {
            throw std::invalid_argument("the row \"" + row + "\" does not fit \"" + halves[0] + "\"");
        }
        Parameters& parameters = rows.emplace_back(outer);
        for (std::size_t column = 0; column < names.size(); ++column) {
            // A column replaces an outer value of the same name.
            parameters[names[column]] = values[column];
        }
    }
    return rows;
}

} // namespace bake
