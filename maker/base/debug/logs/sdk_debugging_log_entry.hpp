#pragma once

#include "engine/scene/node.hpp"
#include "maker/base/debug/sdk_debug.hpp"

namespace quillora::debug {

/// Marks a row of the SDK log tab with its service. The row is visible while that service's switch is on, and never
/// for a service that has no switch.
class SDKDebuggingLogEntry final : public engine::Component {
public:
    /// The live rows.
    static inline std::vector<engine::Ref<SDKDebuggingLogEntry>> instances;

    /// The service whose line the row shows.
    ServiceName filter{};

    void Init(ServiceName service);
};

} // namespace quillora::debug
