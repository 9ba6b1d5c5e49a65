#pragma once

#include "engine/ui/graphics/text.hpp"
#include "engine/ui/widgets/button.hpp"
#include "engine/ui/widgets/scroll_view.hpp"
#include "standins/browser/web_page.hpp"

namespace standins {

/// A scrolling sheet that shows one page.
class PageView final : public engine::ui::WithRect<> {
public:
    /// Without a label of its own, the title heads the text.
    PageView(engine::ui::ScrollView& scroll, engine::ui::Text* title) : _scroll(scroll), _title(title) {}

    void Show(const WebPage& page);

private:
    void AddBlock(const WebPage::Block& block);

    engine::ui::ScrollView& _scroll;
    engine::ui::Text* _title;
};

struct BrowserParts {
    PageView& view;
    engine::ui::Button& close;
};

// Each is a canvas of its own below `parent`. The subview's is in screen pixels, and its view stretches over it.
BrowserParts BuildFullScreenBrowser(engine::Node& parent);
PageView& BuildSubview(engine::Node& parent);

} // namespace standins
