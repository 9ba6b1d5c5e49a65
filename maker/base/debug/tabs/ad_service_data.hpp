#pragma once

#include "engine/ui/builders.hpp"

namespace quillora {
class AdData;
struct AdLocation;
} // namespace quillora

namespace quillora::debug {

/// A row of the Ads tab: one unit's live state, which shows it at a press, and the switch of its network.
class AdServiceData final : public engine::Component {
public:
    /// The rows that show.
    static inline std::vector<engine::Ref<AdServiceData>> adDataList;

    /// The unit that the row shows; none until `Init`.
    AdData* ad_data = nullptr;

    /// On the node of a list row.
    AdServiceData();

    /// Shows `ad`. A service that is not plainly on, a showing one too, is switched off.
    void Init(AdData& ad);

    /// A location of the console's own that stands for `ad`.
    static AdLocation GenerateDebugAdLocation(AdData& ad);

    /// Switches the row's service on or off, and with it every row of that service.
    void UpdateOtherButtons(bool on);
    void TogleAdService();
    /// Past mediation's pacing and callbacks.
    void ShowAd();

    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

    void UpdateText();
    void UpdateAdStateButton();

    engine::ui::Text& title_text;
    // The state button's look, and the service switch's.
    engine::Ref<engine::ui::Image> ad_state_button_image;
    engine::Ref<engine::ui::Text> ad_state_button_text;
    engine::Ref<engine::ui::Text> disable_button_text;
    engine::Ref<engine::ui::Image> disable_button_image;

private:
    void ShowSwitch(bool on);
};

} // namespace quillora::debug
