#pragma once

#include <string_view>

#include "tools/drive/driver.hpp"

namespace drive {

/// Carries out one line of a script (see docs/drive.md). Throws `Failure` if it cannot.
void RunLine(Driver& driver, std::string_view line);

} // namespace drive
