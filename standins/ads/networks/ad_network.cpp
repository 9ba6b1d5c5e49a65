/*
 * Loads slots after a short wait and shows their ads in a posted task, each with the outcome that
 * the conduct fields name at that later moment.
 */
#include "standins/ads/networks/ad_network.hpp"

#include "engine/core/workers.hpp"

namespace standins {
namespace {

constexpr engine::Seconds LOAD_TIME = 0.4F;

} // namespace

void AdNetwork::LoadSlot(int slot, std::function<void(bool filled)> onDone) {
    engine::StartAsync(FinishLoading(slot, std::move(onDone)));
}

engine::Routine AdNetwork::FinishLoading(int slot, std::function<void(bool filled)> onDone) {
    co_await engine::WaitRealSeconds(LOAD_TIME);
    if (loads == Conduct::Succeed) {
        // Stored before onDone runs, which can therefore show the ad at once. Loading a slot twice
        // still gives one ad.
        _loaded.insert(slot);
    }
    // On a stall the caller never hears back.
    if (loads != Conduct::Stall) {
        onDone(loads == Conduct::Succeed);
    }
}

void AdNetwork::Present(bool hasAd, Showing showing) const {
    engine::Workers::PostToMain([this, hasAd, showing = std::move(showing)] {
        if (!hasAd || shows == Conduct::Fail) {
            showing.onFailed();
        } else if (shows == Conduct::Succeed) {
            AdScreen::Show(showing.screen);
            showing.onOpened();
        }
    });
}

} // namespace standins
