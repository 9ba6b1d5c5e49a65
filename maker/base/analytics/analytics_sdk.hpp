#pragma once

#include "engine/core/enum_names.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace quillora {

ENGINE_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableOther);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// The SDK's app object, which owns its settings and the events logged through it.
struct AnalyticsApp {
    std::string name;
};

/// The outside analytics SDK.
class IAnalyticsSdk {
public:
    /// Set by the app before the first scene.
    static inline IAnalyticsSdk* installed = nullptr;

    virtual ~IAnalyticsSdk() = default;

    /// Answers later, on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    /// None before the dependencies are in place.
    virtual AnalyticsApp* DefaultInstance() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

} // namespace quillora
