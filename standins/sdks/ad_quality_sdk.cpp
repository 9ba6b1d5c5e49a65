/*
 * Records the configuration at once and answers through its callback from a worker, following the
 * `start` value at the call; under `Conduct::Stall` no callback comes.
 */
#include "standins/sdks/ad_quality_sdk.hpp"

#include "engine/core/workers.hpp"

namespace standins {

void AdQualitySdk::Initialize(const std::string& /*appKey*/, const quillora::ads::AdQualityConfig& config) {
    configs.push_back(config);
    engine::Workers::Run([conduct = start, callback = config.callback] {
        if (conduct == Conduct::Succeed) {
            callback.onSuccess();
        } else if (conduct == Conduct::Fail) {
            callback.onFailure("NO_NETWORK_CONNECTION", "The stand-in was told to fail");
        }
    });
}

} // namespace standins
