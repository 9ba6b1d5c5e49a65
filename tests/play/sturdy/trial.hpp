#pragma once

#include "engine/core/enum_names.hpp"
#include "game/foundation/shared/enums.hpp"
#include "tools/drive/driver.hpp"

namespace sturdy {

// What the trials of the game's sturdiness share. Each has a short form; docs/testing.md says how to run the long ones.

ENGINE_ENUM(Progress, New, Middle, Complete);

/// The number in an environment variable.
int Setting(const char* variable, int fallback);
/// `POMBLES_SEED`.
int Seed();

/// Lays out a save with that much done, while the title screen shows.
void LayOutSave(drive::Driver& driver, Progress progress, lumbrook::HubAreaType area = lumbrook::HubAreaType::Home);
/// From the start of the app into the saved area.
void Play(drive::Driver& driver);
/// Closes whatever is open and takes any way out of the scene, by touch. False if there is none within ten minutes.
[[nodiscard]] bool LeaveScene(drive::Driver& driver);
/// From the start of the app through the hub and the claw machine, where it grabs once.
void VisitHubAndClaw(drive::Driver& driver);

} // namespace sturdy
