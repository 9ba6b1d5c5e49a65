#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The values that `{name}` stands for in a sheet. Faults are thrown as `std::invalid_argument`.
using Parameters = std::map<std::string, std::string>;

/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\n");

/// Replaces each `{name}`. Braces round anything but a name stay, so that style rules pass through.
std::string Substitute(std::string_view text, const Parameters& parameters);

/// Reads "hue=rose size=3".
Parameters ParseAssignments(std::string_view text);

/// Reads "x hue: 0 rose, 90 mint" into one set of parameters for each row, each on top of `outer`.
/// An empty table gives `outer` once.
std::vector<Parameters> ParseTable(std::string_view table, const Parameters& outer);

} // namespace bake
