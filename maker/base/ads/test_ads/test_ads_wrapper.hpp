#pragma once

#include "engine/time/routine.hpp"
#include "maker/base/ads/ad_service.hpp"

#include <functional>

namespace quillora {

class TestAdsController;

/// A pretend ad network for QA. It loads everything in half a second and shows it inside the game's own frames.
class TestAdsWrapper final : public AdService {
public:
    explicit TestAdsWrapper(TestAdsController& controller);

    /// The configuration's entry for this network: enabled for every player, without keys or limits.
    static AppConfigAdNetwork GetAdnetworkParameters();

    void Init() override;
    bool LoadAd(AdData& ad, const std::optional<AdPreferences>& ad_load_preferences) override;
    void HidePanelAd(bool show_animation) override;
    bool ShowAd(AdData& ad) override;
    /// Has no show-failure timeout, as the frames go on under the overlay.
    void Update() override;

    /// Seconds that every load takes.
    static constexpr engine::Seconds RandomLoadTime() { return 0.5F; }
    /// The tester closed the overlay.
    void EventAdClosed(bool completed) { AdCompleted(completed); }

private:
    /// Runs `action` on the main thread once that much real time has gone by, unless the service is gone.
    void InvokeAfter(std::function<void()> action, engine::Seconds seconds);
    static engine::Routine RunAfter(std::function<void()> action, engine::Seconds seconds);
    void TryShowAd();

    engine::Ref<TestAdsController> _controller;
    bool try_show_ad = false;
    int tries_counter = 0;
};

} // namespace quillora
