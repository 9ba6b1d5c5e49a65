#pragma once

#include "engine/scene/component.hpp"

#include <functional>
#include <string_view>

namespace quillora {

/// Shows the test network's ads: an overlay that names the ad and can be closed as completed or as not completed.
class TestAdsController final : public engine::Component {
public:
    static TestAdsController* Instance();

    void ShowAd(std::string_view ad_type, std::string_view ad_location);
    void CloseAd(bool completed);
    void SetCloseCallback(std::function<void(bool completed)> callback) { _closeCallback = std::move(callback); }

    /// A test panel is only this flag.
    bool IsPanelShown() const { return _showPanel; }
    void ShowPanelAd() { _showPanel = true; }
    void HidePanelAd() { _showPanel = false; }

    void OnCreate() override;

private:
    void RemoveOverlay();

    engine::Ref<engine::Node> _overlay;
    std::function<void(bool)> _closeCallback;
    bool _showPanel = false;
};

} // namespace quillora
