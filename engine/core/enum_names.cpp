/*
 * Splits the text of an enumerator list into parallel arrays of names and values, which the
 * lookups search from the front. The names are views into that text, so it must outlive the table.
 */
#include "engine/core/enum_names.hpp"

#include <algorithm>

#include "engine/core/strings.hpp"

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    while (!Trim(declaration).empty()) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        // The last member has no comma after it, so its size + 1 would run past the end.
        declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));
        const std::size_t equals = member.find('=');
        if (equals != std::string_view::npos) {
            next = ParseInt(member.substr(equals + 1)).value();
        }
        _names.push_back(Trim(member.substr(0, equals)));
        // "Apple, Pear = 4, Plum" gives 0, 4 and 5.
        _values.push_back(next++);
    }
}

std::string_view EnumTable::NameOf(int value) const {
    const auto found = std::ranges::find(_values, value);
    return found == _values.end() ? std::string_view{} : _names[found - _values.begin()];
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    return found == _names.end() ? std::nullopt : std::optional(_values[found - _names.begin()]);
}

} // namespace engine
