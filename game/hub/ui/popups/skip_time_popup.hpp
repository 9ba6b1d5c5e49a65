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

struct TimerProgress;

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
        : AdPopupBase(definition), _preSkip(preSkip), _postSkip(postSkip) {}

    void SetUp(PombleType pomble, const TimerProgress& now, const TimerProgress& afterSkip);
    /// The title stays the same whatever the reward.
    void SetTitleText(std::string_view text) override;

private:
    quillora::AdLocationKeyword LocationKeyword() const override {
        return quillora::AdLocation::KEYWORD_WATCH_AD_BUTTON;
    }
    RewardedAdPlacement Placement() const override { return RewardedAdPlacement::SkipTime; }

    Preview _preSkip;
    Preview _postSkip;
};

} // namespace lumbrook::hub
