/*
 * Starts the analytics SDK in stages and holds events back until that is done. `OnFirstRun` asks
 * for the dependency check; a good answer starts a routine that waits for the app configuration,
 * decides on collection and raises `firebase_initialized`. `LogEvent` starts a routine of its own
 * for each event, which polls that flag and then sends or drops the event. The flags are static,
 * so logging needs no component at hand.
 */
#include "maker/base/analytics/firebase_wrapper.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"
#include "maker/base/ads/reporting/analytics_helper.hpp"
#include "maker/base/analytics/google_analytics.hpp"
#include "maker/base/config/app_config.hpp"

namespace quillora {
namespace {

using engine::Log;

// 1000 ms gives 1 second. The divisor is a double so that a delay such as 500 would give 0.5 and
// not 0.
constexpr engine::Seconds TASK_DELAY = FirebaseWrapper::TASK_DELAY_TIME / 1000.0;

} // namespace

engine::Routine FirebaseWrapper::InitializeWhenConfigIsReady(IAnalyticsSdk* sdk) {
    if (firebase_initialized) {
        co_return;
    }
    while (AppConfig::State() != AppConfig::STATE_READY) {
        co_await engine::WaitRealSeconds(TASK_DELAY);
    }
    analytics_enabled = GoogleAnalytics::CanSendEvent();
    sdk->SetCollectionEnabled(analytics_enabled);
    Log::Info("Firebase Analytics initialized");
    // Raised last, because an event that sees this flag takes the collection decision as already
    // made.
    firebase_initialized = true;
}

// The event is a by-value parameter, so the coroutine's frame keeps it alive through the wait.
// Collection is looked at only after the wait, since before it `analytics_enabled` is merely its
// default.
engine::Routine FirebaseWrapper::LogWhenInitialized(AnalyticsEvent event) {
    while (!firebase_initialized) {
        co_await engine::WaitRealSeconds(TASK_DELAY);
    }
    if (analytics_enabled) {
        IAnalyticsSdk::installed->LogEvent(event);
    }
}

void FirebaseWrapper::OnFirstRun() {
    GetNode().MakePersistent();
    IAnalyticsSdk* sdk = IAnalyticsSdk::installed;
    if (!sdk || firebase_initialized) {
        return;
    }
    Log::Info("Initializing Firebase Analytics");
    // The component may be gone when the answer comes, so its two fields are written only if it
    // still exists. Initialisation goes on without it: the routine is static and gets the SDK as
    // an argument.
    sdk->CheckAndFixDependencies([self = engine::Ref(this), sdk](DependencyStatus status) {
        if (self) {
            self->dependencyStatus = status;
        }
        if (status != DependencyStatus::Available) {
            Log::Error("Could not resolve all Firebase dependencies: {}", status);
            return;
        }
        if (self) {
            self->defaultApp = sdk->DefaultInstance();
        }
        engine::StartAsync(InitializeWhenConfigIsReady(sdk));
    });
}

void FirebaseWrapper::LogEvent(AnalyticsEvent event) {
    engine::StartAsync(LogWhenInitialized(std::move(event)));
}

void FirebaseWrapper::TrackEvent(std::string category, std::string action, std::string label, double value) {
    LogEvent({CUSTOM_EVENT_NAME, {{"category", category}, {"action", action}, {"label", label}, {"value", value}}});
}

void FirebaseWrapper::TrackGenericEvent(std::string name) {
    if (firebase_initialized) {
        LogEvent({std::move(name)});
    }
}

void FirebaseWrapper::TrackAdImpressionEvent(std::string ad_network, std::string ad_type, const std::string& count,
                                             const std::optional<ImpressionData>& impression_data) {
    AnalyticsEvent event{"ad_finished", {{"ad_network", ad_network}, {"ad_type", ad_type}, {"finished_count", count}}};
    // Without impression data the event has three parameters, with it nine. The currency is a
    // fixed text next to the revenue.
    if (impression_data) {
        event.parameters.insert(event.parameters.end(), {{"ad_platform", impression_data->ad_platform},
                                                         {"ad_source", impression_data->ad_source},
                                                         {"ad_unit_name", impression_data->ad_unit_name},
                                                         {"ad_format", impression_data->ad_format},
                                                         {"currency", "USD"},
                                                         {"revenue", impression_data->value}});
    }
    LogEvent(std::move(event));
    TrackAdImpressionMilestoneEvents(count);
}

// The count becomes part of the event's name: if "10" is a milestone, `ad_finished_10` follows the
// plain `ad_finished`. Other counts add no event.
void FirebaseWrapper::TrackAdImpressionMilestoneEvents(const std::string& count) {
    if (AnalyticsHelper::IsMilestone(count)) {
        LogEvent({"ad_finished_" + count});
    }
}

void FirebaseWrapper::TrackAdImpressionDay(int day) {
    LogEvent({"ad_impression_day", {{"day", std::to_string(day)}}});
}

// Day and count are judged together; an accepted count of "5" is logged as `ad_finished_24h_5`.
void FirebaseWrapper::TrackAdFirst24hImpressions(int days_since_install, const std::string& count) {
    if (AnalyticsHelper::IsFirstDayMilestone(days_since_install, count)) {
        LogEvent({"ad_finished_24h_" + count});
    }
}

} // namespace quillora
