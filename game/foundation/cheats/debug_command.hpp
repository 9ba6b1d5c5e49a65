#pragma once

#include "engine/core/enum_names.hpp"
#include "maker/base/debug/debug_console.hpp"

namespace lumbrook {

/// The sections of the cheats tab.
ENGINE_ENUM(CommandType, General);

struct DebugCommand {
    std::string command;
    std::string description;
    /// Gets the whole text, command word included.
    quillora::CommandCallback callback;
    bool requiresArguments = false;
    CommandType type = CommandType::General;
};

} // namespace lumbrook
