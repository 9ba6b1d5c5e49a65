#pragma once

#include "engine/core/enum_names.hpp"

namespace quillora::subscription {

// Play stands for the closed panel, None for the open panel with no tab shown.
ENGINE_ENUM(ContentTabType, Play, Profile, QuillJam, Games, QuillClub, None = 999);

} // namespace quillora::subscription
