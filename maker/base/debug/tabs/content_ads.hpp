#pragma once

#include "engine/ui/builders.hpp"
#include "engine/ui/widgets/scroll_view.hpp"

namespace quillora::debug {

/// The Ads tab: how far mediation is, then its units, the privacy flags and the outcome of the last ad.
class ContentAds final : public engine::Component {
public:
    ContentAds();

    /// The tab while a console shows it, else none.
    static ContentAds* Instance();

    /// Each time the tab is shown, its list starts at the left edge.
    void OnActivate() override;
    void OnUpdate() override;

    /// The outcome of the last ad that was shown to its end.
    void UpdateLastAdInfo(std::string_view text);
    /// The privacy flags that decide which ads may load; the privacy settings call it when they change.
    void UpdateInfo();
    /// One row for each unit that can fill.
    void GenerateAdServicesData();

    bool waitingForAppConfig = true;

    engine::Ref<engine::ui::ScrollView> scroll_rect;
    /// What the rows go into.
    engine::Ref<engine::Node> scroll_panel;
    engine::Ref<engine::ui::Text> consentAgeInfo;
    engine::Ref<engine::ui::Text> lastAdInfoText;
    /// None once the rows are built.
    engine::Ref<engine::ui::Text> loadingAppConfigText;

private:
    void OnDestroy() override;
};

} // namespace quillora::debug
