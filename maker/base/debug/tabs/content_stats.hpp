#pragma once

#include "engine/ui/builders.hpp"
#include "engine/ui/widgets/scroll_view.hpp"

namespace quillora::debug {

/// The Stats tab: mediation's forced-ad timers and show counters, and a switch that makes test ads come at once.
class ContentStats final : public engine::Component {
public:
    ContentStats();

    void SetInterstitialTimer();

    void OnActivate() override;
    void OnUpdate() override;

    engine::Ref<engine::ui::Text> text_forced_ads_timeout;
    engine::Ref<engine::ui::Text> text_forced_ads_branch_end_timeout;
    engine::Ref<engine::ui::Text> text_interstitial_show_counter;
    engine::Ref<engine::ui::Text> text_interstitial_video_show_counter;
    engine::Ref<engine::ui::Text> text_rewarded_show_counter;
    engine::Ref<engine::ui::Text> text_total_ads_shown_counter;

    /// The caption of the timer button.
    engine::Ref<engine::ui::Text> shortened_timers_text;
    bool shortened_timers = false;

private:
    engine::Ref<engine::ui::ScrollView> scroll_rect;
};

} // namespace quillora::debug
