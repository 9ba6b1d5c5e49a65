#include "maker/ads/house/library/quill_ads_event.hpp"

#include <fmt/core.h>
#include <vector>

namespace quillora::ads {
namespace {

std::vector<HouseAdReport> ReportsOf(HouseAdKind kind) {
    using enum HouseAdReport;
    switch (kind) {
    case HouseAdKind::Interstitial: return {Loaded, Opened, Clicked, Closed, NoFill, Error, Cached};
    case HouseAdKind::Panel: return {Loaded, Show, Click, NoFill, Error};
    default: return {Loaded, Opened, Closed, Completed, Clicked, NoFill, Error, Cached};
    }
}

std::vector<AdCallback> ListAdCallbacks() {
    std::vector<AdCallback> callbacks;
    for (const HouseAdKind kind : engine::ValuesOf<HouseAdKind>()) {
        for (const HouseAdReport report : ReportsOf(kind)) {
            callbacks.push_back({kind, report, static_cast<QuillAdsEvent::eventId>(callbacks.size()),
                                 fmt::format("On{}{}Callback", engine::NameOf(kind), engine::NameOf(report))});
        }
    }
    return callbacks;
}

} // namespace

std::span<const AdCallback> AdCallbacks() {
    static const std::vector<AdCallback> callbacks = ListAdCallbacks();
    return callbacks;
}

} // namespace quillora::ads
