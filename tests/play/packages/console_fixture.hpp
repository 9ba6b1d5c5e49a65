#pragma once

#include "tests/play/setup.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/scene_query.hpp"

namespace test {

/// Before the app starts: a save in which the console was left open.
inline void LeaveConsoleOpen() {
    SeedSave({{"debug_console_enabled", "1"}});
}

inline void OpenTab(drive::Driver& driver, const std::string& name) {
    // The menu button shows and hides the navigation buttons.
    if (!drive::FindNode("Button-" + name)) {
        driver.Tap("ConsoleMenu");
    }
    driver.Tap("Button-" + name);
    driver.Step(2);
}

inline void TypeInto(drive::Driver& driver, std::string_view field, std::string_view text) {
    driver.Tap(field);
    driver.Type(text);
    driver.Step(2);
}

} // namespace test
