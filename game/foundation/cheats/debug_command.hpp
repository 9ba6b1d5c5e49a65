#pragma once

#include "engine/core/enum_names.hpp"
#include "maker/base/debug/debug_console.hpp"

#include <string>

namespace lumbrook {

/// The sections of the cheats tab.
ENGINE_ENUM(CommandType, General);

/// A console command as it is set up, without what it does.
struct DebugCommand {
    std::string command;
    std::string description;
    /// Its cheat button has a colour of its own.
    bool requiresArguments = false;
    /// Kept with the set-up; the tab shows every command.
    bool showInPanel = true;
    CommandType type = CommandType::General;
};

/// The game's cheat commands.
struct DebugCommandHolder {
    DebugCommand toggleAbTest;
    DebugCommand addCoins;
    DebugCommand addMaterials;

    const DebugCommand& ToggleAbTest() const { return toggleAbTest; }
    const DebugCommand& AddCoins() const { return addCoins; }
    const DebugCommand& AddMaterials() const { return addMaterials; }
};

/// A command and what it does.
struct DebugCommandData {
    DebugCommand command;
    /// Gets the whole text, command word included.
    quillora::CommandCallback callback;

    const DebugCommand& Command() const { return command; }
    const quillora::CommandCallback& Callback() const { return callback; }
};

} // namespace lumbrook
