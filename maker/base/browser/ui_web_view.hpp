#pragma once

#include "engine/ui/rect_transform.hpp"
#include "maker/base/browser/browser_plugin.hpp"

namespace quillora {

/// Keeps the browser's subview over its rectangle while it is active. There is one subview, so a second element that
/// becomes active deactivates itself.
class UIWebView final : public engine::ui::WithRect<> {
public:
    engine::Event<const std::string&> OnJsValueReceived;

    void SetLink(const std::string& url);
    void SetHtml(const std::string& html);

    void OnActivate() override;
    void OnLateUpdate() override;
    void OnDeactivate() override;

private:
    SubviewMargins MeasureMargins() const;

    SubviewMargins _margins;
};

} // namespace quillora
