#pragma once

#include "engine/ui/builders.hpp"

namespace quillora {
class AdData;
}

namespace quillora::debug {

/// A row of the Ads tab: one unit's live state, which shows it at a press, and the switch of its network.
class AdServiceData final : public engine::Component {
public:
    /// On the node of a list row.
    explicit AdServiceData(AdData& ad_data);

    void TogleAdService();
    /// Past mediation's pacing and callbacks.
    void ShowAd();

    void OnActivate() override { OnUpdate(); }
    void OnUpdate() override;

private:
    AdData& _ad;
    engine::ui::Text& _title;
    engine::ui::Button& _stateButton;
    engine::ui::Button& _disableButton;
};

} // namespace quillora::debug
