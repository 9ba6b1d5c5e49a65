#pragma once

#include "engine/ui/builders.hpp"

namespace quillora::debug {

/// The Stats tab: mediation's forced-ad timers and show counters, and a switch that makes test ads come at once.
class ContentStats final : public engine::Component {
public:
    ContentStats();

    void SetInterstitialTimer();

    void OnUpdate() override;

private:
    std::vector<engine::ui::Text*> _lines;
    engine::Ref<engine::ui::Button> _timerButton;
    bool _shortenedTimers = false;
};

} // namespace quillora::debug
