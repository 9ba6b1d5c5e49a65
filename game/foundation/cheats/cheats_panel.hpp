#pragma once

#include "engine/scene/component.hpp"
#include "game/foundation/cheats/debug_command.hpp"

#include <span>

namespace engine::ui {
class TextField;
}

namespace lumbrook {

/// The console's cheats tab: one field for arguments, and a section of buttons for each type of command.
class CheatsPanel final : public engine::Component {
public:
    CheatsPanel();

    void SpawnSections(std::span<const DebugCommand> commands);
    /// What the field holds now.
    std::string GetArguments() const;

private:
    void AddCheatButton(engine::Node& section, const DebugCommand& command);
    /// The command word, a space and the arguments, even when there are none.
    void CallCommand(const DebugCommand& command) const;

    engine::Node& _sectionHolder;
    engine::ui::TextField& _argumentField;
};

} // namespace lumbrook
