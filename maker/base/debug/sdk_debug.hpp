#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/event.hpp"
#include "engine/time/date_time.hpp"

#include <string>
#include <vector>

namespace quillora {

// The names are part of saved keys.
ENGINE_ENUM(ServiceName, QuillAds, Chartboost, SuperAwesome, Kidoz, IronSourceMediation, AdMobMediation, StatsTracker,
            HuaweiAds, Subscription, QuillTools, HuaweiIAP, EngineMediation, IronSourceAnalytics, DeepLinking,
            GraviteMediation, EngineAnalytics, Mintegral, OdeeoPlayOn, Playwire, QuillPulse, Adverty);

struct SDKLog {
    ServiceName service_name;
    std::string message;
    /// Local time.
    engine::DateTime date;
};

/// The log that all wrappers of native libraries and outside SDKs write to, and their saved test modes. It works with
/// or without the debug console, which shows both.
class SDKDebug {
public:
    using ServiceName = ::quillora::ServiceName;

    /// Records the service for the SDK Debugging tab, which gives it a switch.
    static void InitDebugService(ServiceName service_name);

    /// Queues a line for the SDK log tab. Only the newest few thousand are kept.
    static void Log(ServiceName service_name, std::string message);
    /// Empties the queue, oldest line first.
    static std::vector<SDKLog> TakeLogs();

    static bool IsServiceInTestMode(ServiceName service_name);
    /// Packages read their test mode once, so this takes effect at the next start.
    static void SetTestMode(ServiceName service_name, bool enabled);
};

} // namespace quillora
