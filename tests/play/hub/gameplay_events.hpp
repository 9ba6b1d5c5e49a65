#pragma once

#include "engine/core/strings.hpp"
#include "standins/stand_ins.hpp"

namespace test {

/// The game's reports that have reached the analytics service.
inline std::vector<engine::Json> GameplayEvents() {
    return standins::StandIns::Get().analyticsService.Events("Gameplay");
}

inline bool WasReported(std::string_view text) {
    return std::ranges::any_of(GameplayEvents(),
                               [text](const engine::Json& event) { return engine::Contains(event.Dump(), text); });
}

} // namespace test
