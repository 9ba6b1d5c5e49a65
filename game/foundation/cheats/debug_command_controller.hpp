#pragma once

#include "engine/scene/component.hpp"
#include "game/foundation/cheats/debug_command.hpp"
#include "maker/base/debug/debug_console.hpp"

#include <vector>

namespace lumbrook {

/// Gives the QA console the game's cheats, as commands and as the "Cheats" tab. There is one, on the persistent
/// carrier.
class DebugCommandController final : public engine::Component {
public:
    DebugCommandController();

    /// A second controller adds nothing.
    void OnFirstRun() override;

private:
    static inline bool initComplete = false;

    DebugCommandHolder _debugCommandHolder;
    /// In the order the commands were added.
    std::vector<DebugCommandData> _commandDictionary;
    /// Builds the tab's content: the panel, with a button for each command.
    quillora::TabTemplate _cheatPanel;
};

} // namespace lumbrook
