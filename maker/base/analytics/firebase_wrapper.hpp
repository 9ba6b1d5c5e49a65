#pragma once

#include "engine/scene/component.hpp"
#include "maker/base/ads/ad_records.hpp"
#include "maker/base/analytics/analytics_sdk.hpp"

#include <optional>

namespace quillora {

/// Starts the outside analytics SDK and switches its collection by the app configuration. Events logged before that
/// decision wait for it.
class FirebaseWrapper final : public engine::Component {
public:
    static constexpr const char* CUSTOM_EVENT_NAME = "custom_event";
    /// Milliseconds between two looks at whether the SDK is ready.
    static constexpr int TASK_DELAY_TIME = 1000;

    static inline bool analytics_enabled = false;
    static inline bool firebase_initialized = false;

    static bool is_initialized() { return firebase_initialized; }

    /// Before initialisation each event waits on its own; while collection is off it is dropped.
    static void LogEvent(AnalyticsEvent event);
    static void TrackEvent(std::string category, std::string action, std::string label, double value);
    /// Unlike the others, it is dropped before the SDK is initialised.
    static void TrackGenericEvent(std::string name);

    // A count is the number of ads that the player has seen, as decimal text.
    static void TrackAdImpressionEvent(std::string ad_network, std::string ad_type, const std::string& count,
                                       const std::optional<ImpressionData>& impression_data);
    static void TrackAdImpressionMilestoneEvents(const std::string& count);
    static void TrackAdImpressionDay(int day);
    static void TrackAdFirst24hImpressions(int days_since_install, const std::string& count);

    void OnFirstRun() override;

    /// The SDK's answer to its dependency check; not available until it comes.
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    /// The SDK's default app, kept once the dependencies are available.
    AnalyticsApp* defaultApp = nullptr;

private:
    static engine::Routine InitializeWhenConfigIsReady(IAnalyticsSdk* sdk);
    static engine::Routine LogWhenInitialized(AnalyticsEvent event);
};

} // namespace quillora
