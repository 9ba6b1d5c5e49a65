#pragma once

#include "engine/ui/rect_transform.hpp"
#include "maker/base/browser/browser_plugin.hpp"

#include <array>

namespace quillora {

/// Keeps the browser's subview over its rectangle while it is active. There is one subview, so a second element that
/// becomes active deactivates itself.
class UIWebView final : public engine::ui::WithRect<> {
public:
    /// The element that holds the subview, if any.
    static inline engine::Ref<UIWebView> currentInstance;

    engine::Event<const std::string&> OnJsValueReceived;
    /// Screen pixels from the bottom left to the rectangle's lower left corner, and from its upper right corner to
    /// the top right.
    engine::Vec2i minCorner{};
    engine::Vec2i maxCorner{};
    /// The rectangle's corners in the world, as last measured.
    std::array<engine::Vec3, 4> worldCorner{};

    void SetLink(const std::string& url);
    void SetHtml(const std::string& html);

    void OnActivate() override;
    void OnLateUpdate() override;
    void OnDeactivate() override;

private:
    SubviewMargins MeasureMargins();

    SubviewMargins _margins;
};

} // namespace quillora
