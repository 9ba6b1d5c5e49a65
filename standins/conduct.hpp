#pragma once

#include "engine/core/enum_names.hpp"

namespace standins {

// How a stand-in answers a request: as the real thing does on a good day, with an error, or never.
ENGINE_ENUM(Conduct, Succeed, Fail, Stall);

} // namespace standins
