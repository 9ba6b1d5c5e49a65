#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/foundation/ui/popups/ad_popup_base.hpp"

namespace engine {
class SkeletonRenderer;
}

namespace engine::ui {
class Image;
}

namespace lumbrook::hub {

/// Offers to shorten a capsule's wait, showing its timer before and after.
class SkipTimePopup final : public AdPopupBase {
public:
    static constexpr std::string_view POPUP_TITLE = "Skip time!";

    /// A capsule with its timer.
    struct Preview {
        engine::SkeletonRenderer& graphic;
        engine::ui::Text& timerText;
        engine::ui::Image& timerProgress;
    };

    SkipTimePopup(const Definition& definition, const Preview& preSkip, const Preview& postSkip)
        : AdPopupBase(definition), preSkipTimerText(preSkip.timerText), postSkipTimerText(postSkip.timerText),
          preSkipTimerProgress(preSkip.timerProgress), postSkipTimerProgress(postSkip.timerProgress),
          preSkipGraphic(preSkip.graphic), postSkipGraphic(postSkip.graphic) {}

    /// The timer as it stands, with the share of the wait that is over, and as it would stand after the skip.
    void SetUp(PombleType pomble, std::string_view currentTime, float progress, std::string_view timeAfterSkip,
               float progressAfterSkip);
    /// The title stays the same whatever the reward.
    void SetTitleText(std::string_view text) override;

private:
    quillora::AdLocationKeyword LocationKeyword() const override {
        return quillora::AdLocation::KEYWORD_WATCH_AD_BUTTON;
    }
    RewardedAdPlacement Placement() const override { return RewardedAdPlacement::SkipTime; }

    engine::ui::Text& preSkipTimerText;
    engine::ui::Text& postSkipTimerText;
    engine::ui::Image& preSkipTimerProgress;
    engine::ui::Image& postSkipTimerProgress;
    engine::SkeletonRenderer& preSkipGraphic;
    engine::SkeletonRenderer& postSkipGraphic;
};

} // namespace lumbrook::hub
