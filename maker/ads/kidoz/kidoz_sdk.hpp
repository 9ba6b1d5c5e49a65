#pragma once

#include "engine/core/event.hpp"

#include <string>

namespace quillora::ads {

enum class KidozFormat { Interstitial, Rewarded };

/// Each carries a text of the SDK's.
struct KidozAdEvents {
    using Event = engine::Event<const std::string&>;

    Event Loaded;
    Event FailedToLoad;
    Event FailedToShow;
    Event Impression;
    Event Shown;
    Event Closed;
};

/// The SDK of the second child-directed ad network. It raises its events on the main thread, and never inside a call.
class IKidozSdk {
public:
    KidozAdEvents interstitial;
    KidozAdEvents rewarded;
    KidozAdEvents::Event RewardReceived;

    virtual ~IKidozSdk() = default;

    KidozAdEvents& EventsOf(KidozFormat format) { return format == KidozFormat::Rewarded ? rewarded : interstitial; }

    virtual void Init(const std::string& developerId, const std::string& securityToken) = 0;
    /// The ad is not shown on arrival.
    virtual void Load(KidozFormat format) = 0;
    virtual bool IsLoaded(KidozFormat format) const = 0;
    virtual void Show(KidozFormat format) = 0;
};

} // namespace quillora::ads
