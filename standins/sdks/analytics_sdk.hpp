#pragma once

#include "maker/base/analytics/analytics_sdk.hpp"

#include <optional>

namespace standins {

/// Stands in for the outside analytics SDK: it records what it is given and sends nothing.
class AnalyticsSdk final : public quillora::IAnalyticsSdk {
public:
    quillora::DependencyStatus dependencies = quillora::DependencyStatus::Available;
    /// None until the app has decided.
    std::optional<bool> collectionEnabled;
    std::vector<quillora::AnalyticsEvent> events;
    quillora::AnalyticsApp defaultApp{"default"};

    void CheckAndFixDependencies(std::function<void(quillora::DependencyStatus)> onDone) override;
    quillora::AnalyticsApp* DefaultInstance() override {
        return dependencies == quillora::DependencyStatus::Available ? &defaultApp : nullptr;
    }
    void SetCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void LogEvent(const quillora::AnalyticsEvent& event) override { events.push_back(event); }
};

} // namespace standins
