#include "standins/browser/browser_layout.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/ui.hpp"
#include "engine/ui/widgets/widget_builders.hpp"
#include "maker/base/startup/overlay_orders.hpp"

namespace standins {
namespace {

namespace ui = engine::ui;
using engine::Color;

constexpr int SUBVIEW_ORDER = quillora::overlay_order::NATIVE_VIEWS + 100;
// Comes to NATIVE_VIEWS + 200, which ranks the full-screen browser above the subview.
constexpr int FULL_SCREEN_ORDER = SUBVIEW_ORDER + 100;
constexpr Color PAPER = Color::Hex(0xfffcf7);
constexpr Color ACCENT = Color::Hex(0x6f56c4);
constexpr Color INK = Color::Hex(0x423a5c);
constexpr float BAR_HEIGHT = 140;

ui::Image& AddSheet(ui::Parent canvas) {
    return ui::AddImage(canvas,
                        {.name = "Sheet", .sprite = engine::Sprite::White(), .anchor = ui::Fill, .color = PAPER});
}

ui::ScrollView& AddPageScroll(ui::Parent sheet, ui::Edges margin, ui::Edges padding) {
    return ui::AddScrollView(sheet,
                             {.name = "Page", .anchor = ui::Fill, .margin = margin, .padding = padding, .spacing = 26});
}

} // namespace

void PageView::Show(const WebPage& page) {
    _scroll.Content().GetNode().DestroyChildren();
    if (_title) {
        _title->SetText(page.title);
    } else if (page.blocks.empty() || !page.blocks.front().isHeading) {
        // Left out when the page opens with a heading of its own, so that two do not stand in a
        // row. A page without blocks, such as the loading notice, shows just this line.
        AddBlock({page.title, true});
    }
    for (const WebPage::Block& block : page.blocks) {
        AddBlock(block);
    }
    _scroll.SetNormalizedPosition(ui::Vertical, 1);
}

void PageView::AddBlock(const WebPage::Block& block) {
    // Rich text stays off because decoded entities can leave angle brackets in the text, which
    // have to show as they stand.
    ui::AddText(_scroll.Content(), {.name = block.isHeading ? "Heading" : "Paragraph",
                                    .text = block.text,
                                    .fontSize = block.isHeading ? 56.0F : 40.0F,
                                    .color = block.isHeading ? ACCENT : INK,
                                    .align = ui::TopLeft,
                                    .weight = block.isHeading ? engine::FontWeight::Bold : engine::FontWeight::Medium,
                                    .isRich = false});
}

BrowserParts BuildFullScreenBrowser(engine::Node& parent) {
    auto& sheet = AddSheet(ui::AddCanvas(parent, {.name = "Browser", .order = FULL_SCREEN_ORDER, .reference = {0, 0}}));
    // The top margin keeps the page clear of the bar. The side padding follows the orientation at
    // the time of building.
    auto& scroll = AddPageScroll(sheet, {0, BAR_HEIGHT, 0, 0}, {engine::Screen::IsPortrait() ? 70.0F : 220.0F, 60});
    auto& bar = ui::AddImage(sheet, {.name = "Bar",
                                     .sprite = engine::Sprite::White(),
                                     .anchor = ui::TopEdge,
                                     .size = {0, BAR_HEIGHT},
                                     .color = ACCENT});
    auto& title = ui::AddText(
        bar,
        {.name = "Title", .anchor = ui::Fill, .margin = {180, 10}, .fontSize = 56, .minFontSize = 30, .isRich = false});
    auto& close = ui::AddButton(
        bar, {.name = "CloseBrowser", .sprite = "stand_ins/close", .anchor = ui::Right, .position = {-30, 0}});
    // The view goes on the sheet, directly below the canvas: the plugin takes the view's parent as
    // the canvas to destroy.
    return {sheet.GetNode().Add<PageView>(scroll, &title), close};
}

PageView& BuildSubview(engine::Node& parent) {
    auto& sheet =
        AddSheet(ui::AddCanvas(parent, {.name = "BrowserSubview", .order = SUBVIEW_ORDER, .reference = {0, 0}}));
    return sheet.GetNode().Add<PageView>(AddPageScroll(sheet, 0, {60, 40}), nullptr);
}

} // namespace standins
