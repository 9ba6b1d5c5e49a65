#pragma once

#include "engine/scene/component.hpp"

namespace lumbrook {

/// Gives the QA console the game's cheats, as commands and as the "Cheats" tab. There is one, on the persistent
/// carrier.
class DebugCommandController final : public engine::Component {
public:
    void OnFirstRun() override;
};

} // namespace lumbrook
