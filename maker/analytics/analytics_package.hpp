#pragma once

#include "engine/storage/record.hpp"

#include <string>

namespace engine {
class Node;
}

namespace quillora::pulse {

struct AnalyticsSettings {
    /// Scheme and host of the analytics service.
    std::string service_url;

    ENGINE_RECORD(service_url)
};

/// At process start, after the base package.
void InstallAnalyticsPackage(const AnalyticsSettings& settings);
/// Adds the client to the first scene, after the base package's objects.
void BuildAnalyticsObjects(engine::Node& root);

} // namespace quillora::pulse
