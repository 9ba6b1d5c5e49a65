/*
 * Answers on the main thread with the value `dependencies` has when the posted task runs.
 */
#include "standins/sdks/analytics_sdk.hpp"

#include "engine/core/workers.hpp"

namespace standins {

void AnalyticsSdk::CheckAndFixDependencies(std::function<void(quillora::DependencyStatus)> onDone) {
    engine::Workers::PostToMain([this, onDone = std::move(onDone)] { onDone(dependencies); });
}

} // namespace standins
