#pragma once

#include "tools/bake/sprites/element.hpp"

namespace bake {

/// Turns `<fluff>` and `<star>` into a `<path>`; leaves any other element as it is.
void ConvertShape(std::string& tag, Attributes& attributes);

/// Removes an attribute and gives its value, or "" if it is absent.
std::string Take(Attributes& attributes, const std::string& name);
double ToNumber(const std::string& text, double ifEmpty = 0);

} // namespace bake
