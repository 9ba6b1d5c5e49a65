#pragma once

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "maker/base/ads/test_ads/test_ads_layout.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace quillora {

/// Shows the test network's ads: an overlay that names the ad and can be closed as completed or as not completed.
class TestAdsController final : public engine::Component {
public:
    /// The first one created; a later copy destroys its node.
    static inline engine::Ref<TestAdsController> instance;

    void ShowAd(std::string_view ad_type, std::string_view ad_location);
    void CloseAd(bool completed);
    void SetCloseCallback(std::function<void(bool completed)> callback) { close_callback = std::move(callback); }

    void ShowPanelAd() { showPanel = true; }
    void HidePanelAd() { showPanel = false; }

    void OnCreate() override;
    /// Keeps the panel in its corner while the console, which may show it, is open.
    void OnUpdate() override;

    /// A test panel is only this flag, and a red rectangle in the bottom right corner that nothing draws.
    bool showPanel = false;
    /// The overlay that is shown, if any.
    TestAdsReferences testAdsReferences;
    std::function<void(bool completed)> close_callback;
    std::shared_ptr<engine::Texture> texture;
    /// The panel's lower left corner, in screen pixels from the bottom left.
    engine::Vec2 position{};
    engine::Vec2 panelAdSize{85, 110};
    engine::Vec2 offset{10, 10};
    float multiplier = 1;

private:
    void RemoveOverlay();
};

/// What the overlay's two buttons do.
class TestAdsEvents final : public engine::Component {
public:
    void CloseCompleted() { Close(true); }
    void CloseNotCompleted() { Close(false); }

private:
    static void Close(bool completed);
};

} // namespace quillora
