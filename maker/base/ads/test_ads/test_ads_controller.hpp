#pragma once

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace quillora {

/// Shows the test network's ads: an overlay that names the ad and can be closed as completed or as not completed.
class TestAdsController final : public engine::Component {
public:
    static TestAdsController* Instance();

    void ShowAd(std::string_view ad_type, std::string_view ad_location);
    void CloseAd(bool completed);
    void SetCloseCallback(std::function<void(bool completed)> callback) { _closeCallback = std::move(callback); }

    /// A test panel is only this flag, and a red rectangle in the top right corner that nothing draws.
    bool IsPanelShown() const { return _showPanel; }
    void ShowPanelAd() { _showPanel = true; }
    void HidePanelAd() { _showPanel = false; }
    /// The panel's lower left corner, in screen pixels from the bottom left.
    engine::Vec2 PanelPosition() const { return _position; }
    engine::Vec2 PanelSize() const { return _panelAdSize * _multiplier; }
    const engine::Texture& PanelTexture() const { return *_texture; }

    void OnCreate() override;
    /// Keeps the panel in its corner while the console, which may show it, is open.
    void OnUpdate() override;

private:
    void RemoveOverlay();

    engine::Ref<engine::Node> _overlay;
    std::function<void(bool)> _closeCallback;
    bool _showPanel = false;
    std::shared_ptr<engine::Texture> _texture;
    engine::Vec2 _position{};
    engine::Vec2 _panelAdSize{85, 110};
    engine::Vec2 _offset{10, 10};
    float _multiplier = 1;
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
