#pragma once

#include "engine/scene/component.hpp"
#include "maker/ads/attribution/attribution_sdk.hpp"

namespace quillora::ads {

/// Starts the attribution SDK when the first app configuration has been applied, if that holds its credentials. Until
/// then, and without them, events are dropped.
class SingularWrapper final : public engine::Component {
public:
    /// Seconds.
    static constexpr std::int64_t SESSION_TIMEOUT = 43200;
    /// "first_open" has been sent in this process.
    static inline bool first_open_tracked = false;
    /// Seconds of game time left, once the SDK has started, before "first_open".
    double first_open_timeout = 5;

    /// At process start. The SDK must live for the rest of the run.
    static void AddInitEvent(IAttributionSdk& sdk);
    static bool is_initialized();
    /// Empty unless the SDK was given its credentials.
    static const std::string& ApiKey();

    static void TrackEvent(const std::string& name, const engine::NamedTexts& arguments = {});
    // A count is the number of ads that the player has seen, as decimal text.
    static void TrackAdImpressionEvent(const std::string& ad_network, const std::string& ad_type,
                                       const std::string& count);
    /// The 10th, 20th, 30th, 40th and 50th ads.
    static void TrackAdImpressionMilestoneEvents(const std::string& count);
    static void TrackAdFirst24hImpressions(int days_since_install, const std::string& count);

    void OnCreate() override;
    /// On a first run only, "first_open" follows the start of the SDK by `first_open_timeout`.
    void OnUpdate() override;

private:
    /// The SDK was started in this process.
    static inline bool initialized = false;

    static void AppConfig_OnConfigInitialized();
    static void Init(const std::string& key, const std::string& secret);
    static void AppOpenEvent();
    static void FirstAppOpenEvent();
};

} // namespace quillora::ads
