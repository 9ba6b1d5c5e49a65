#pragma once

#include "maker/analytics/analytics_package.hpp"
#include "maker/base/startup/base_settings.hpp"
#include "maker/club/config/club_settings.hpp"
#include "standins/stand_ins.hpp"

namespace app {

/// The optional settings file; docs/settings.md describes every key.
struct Settings {
    quillora::BaseSettings base;
    quillora::pulse::AnalyticsSettings analytics;
    quillora::subscription::ClubSettings club;
    std::optional<standins::StandInOptions> stand_ins;

    ENGINE_RECORD(base, analytics, club, stand_ins)

    /// The defaults if there is no file. Throws with a line fit for the user if there is one that cannot be used.
    static Settings Load();
};

} // namespace app
