/*
 * Builds the node trees of the club tab and the jam tab. Each public function adds the visible
 * parts first and then the tab's component, handing it references to the parts it must fill,
 * resize or switch at run time. Sizes and row shapes depend on SubscriptionRoot's portrait and
 * tablet modes, read once while building, so a built tab does not rearrange itself for another
 * orientation.
 */
#include "maker/club/pages/pages_layout.hpp"

#include "engine/ui/ui.hpp"
#include "maker/club/accounts/views/account_views_layout.hpp"
#include "maker/club/games/games_kit.hpp"
#include "maker/club/layout/simple_layouts.hpp"
#include "maker/club/links/quill_jam_native_controller.hpp"
#include "maker/club/pages/check_all_games_buttons.hpp"
#include "maker/club/pages/quillclub_tab.hpp"
#include "maker/club/pages/quillclub_tab_benefits.hpp"
#include "maker/club/pages/quilljam_tab.hpp"
#include "maker/club/style/club_kit.hpp"
#include "maker/club/video/video_layout.hpp"
#include "maker/club/widgets/basic_button.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;
using engine::Node;

// Returns the pill's node without any tap handling, so that each tab can add its own button
// component to it.
Node& AddAllGamesPill(ui::Parent column) {
    return games_kit::AddPill(ui::AddRow(column), "btn_check_games",
                              {.name = "CheckAllGames", .sprite = "club/pill_purple", .size = {520, 124}})
        .GetNode();
}

/// One column in landscape, and two of shorter lines in portrait.
void AddBenefitLines(ui::Parent column) {
    // With six texts this gives three rows of two in portrait and six rows of one in landscape.
    // The count is tested between rows only, so it must be a multiple of perRow: seven texts in
    // portrait would make eight lines.
    const int perRow = SubscriptionRoot::PortraitMode() ? 2 : 1;
    std::vector<QuillclubTabBenefit> points;
    while (points.size() < QuillclubTabBenefits::TEXT_COUNT) {
        auto& row = ui::AddRow(column, {.name = "Benefits", .spacing = 18});
        for (int place = 0; place < perRow; ++place) {
            // Read before the line is pushed, so the size plus one is this line's number: the
            // first icon is club/benefit_1 and the last club/benefit_6.
            const engine::Sprite icon(fmt::format("club/benefit_{}", points.size() + 1));
            ui::AddImage(row, {.name = "Icon", .sprite = icon});
            points.push_back({games_kit::AddPlainText(row, {.name = "Benefit",
                                                            .size = {10, perRow == 1 ? 64 : 110},
                                                            .flex = 1,
                                                            .fontSize = 38,
                                                            .minFontSize = 22,
                                                            .color = kit::INK,
                                                            .align = ui::Left})});
        }
    }
    // Added once the list is complete, because the component's OnCreate walks the list to set the
    // texts, taking text numbers from its order.
    column.node.Add<QuillclubTabBenefits>(std::move(points));
}

/// Returns the card's picture.
ImageContent& AddBenefitsCard(ui::Parent page) {
    const bool portrait = SubscriptionRoot::PortraitMode();
    // The conditional picks the function to call: a column puts the picture below the lines in
    // portrait, a row puts it beside them in landscape.
    auto& card = (portrait ? ui::AddColumn : ui::AddRow)(
        page, {.name = "BenefitsCard", .padding = {44, 36}, .spacing = 30, .stretches = portrait});
    games_kit::AddPlate(card);
    // In landscape the flex of 1 lets the lines take the width that the picture leaves; in
    // portrait they get none, as they already stretch across the column.
    auto& lines =
        ui::AddColumn(card, {.size = {10, 0}, .flex = portrait ? 0.0F : 1.0F, .spacing = 10, .stretches = true});
    kit::AddLabel(lines, "benefits_header",
                  {.size = {0, 84}, .fontSize = 56, .minFontSize = 30, .color = kit::ACCENT, .align = ui::Left});
    AddBenefitLines(lines);
    // Matters in landscape only, where the picture is a square of 300 on tablets and 560
    // elsewhere; portrait uses the fixed 896 by 336.
    const float side = SubscriptionRoot::TabletMode() ? 300 : 560;
    return AddImageBanner(card,
                          {.name = "BenefitsImage", .size = portrait ? engine::Vec2(896, 336) : engine::Vec2(side)});
}

Node& AddWebView(Node& tab) {
    Node& holder = ui::AddRect(tab, {.name = "JamPage", .anchor = ui::Fill}).GetNode();
    // Starts hidden; QuilljamTab::OnActivate shows this holder or the coming soon view, never
    // both.
    holder.SetActive(false);
    auto& frame = ui::AddRect(holder, {.name = "Frame", .anchor = ui::Fill, .margin = 48});
    games_kit::AddPlate(frame);
    // The margins add up: the page lies 14 units inside the plate, which lies 48 inside the tab,
    // so 62 from the tab's edge.
    auto& view = ui::AddRect(frame, {.name = "WebView", .anchor = ui::Fill, .margin = 14}).GetNode().Add<UIWebView>();
    holder.Add<QuillJamNativeController>(view);
    return holder;
}

ui::RectTransform& AddJamInfo(ui::Parent page) {
    auto& info = ui::AddRect(page, {.name = "Info", .anchor = ui::TopEdge});
    auto& column = ui::AddColumn(info, {.position = {0, 70}, .size = {900, 0}, .spacing = 26});
    ui::AddImage(column, {.name = "Easel", .sprite = "club/jam_easel"});
    kit::AddLabel(column, "upcoming_games_lower_text",
                  {.size = {860, 0}, .fontSize = 42, .color = kit::INK, .weight = engine::FontWeight::Medium});
    AddAllGamesPill(column).Add<QuillJamCheckAllGamesButton>();
    // Returns the outer rectangle, not the column in it, because QuilljamTab sets this rectangle's
    // height.
    return info;
}

} // namespace

void BuildQuillclubTab(Node& tab) {
    auto& scroll = ui::AddScrollView(
        kit::AddPage(tab),
        {.name = "Scroll", .anchor = ui::Fill, .padding = games_kit::Margins(44, 130), .spacing = 44});
    ImageOrVideoContent& top = AddImageOrVideo(scroll.Content(), "TopContent");
    ImageContent& benefits = AddBenefitsCard(scroll.Content());
    ImageOrVideoContent& middle = AddImageOrVideo(scroll.Content(), "MiddleContent");
    AddSignInInvitation(scroll.Content(), 0);
    AddAllGamesPill(scroll.Content()).Add<CheckAllGamesButton>();
    // The values are matched by position with the fields of QuillclubTabParts. The top and middle
    // banners have the same type, so swapping them would compile and fill the wrong slots.
    tab.Add<QuillclubTab>(QuillclubTab::Definition{scroll, top, middle, benefits});
}

void BuildQuilljamTab(Node& tab) {
    kit::AddPage(tab);
    Node& comingSoon = ui::AddRect(tab, {.name = "ComingSoon", .anchor = ui::Fill}).GetNode();
    auto& paints = ui::AddImage(comingSoon, {.name = "Paints",
                                             .sprite = "club/jam_paints",
                                             .anchor = ui::BottomEdge,
                                             .size = {0, 150},
                                             .mode = engine::SpriteMode::Tiled});
    // Holds two children, the title and the info group, which QuilljamTab::OnUpdate measures
    // through the layout added below; another child would add a gap to its sum but not its own
    // height.
    auto& page = ui::AddRect(comingSoon, {.name = "Column", .anchor = ui::TopEdge});
    auto& top = kit::AddLabel(page, "upcoming_games_upper_text",
                              {.name = "Title",
                               .anchor = ui::TopEdge,
                               .size = {0, SubscriptionRoot::PortraitMode() ? 300 : 160},
                               .fontSize = 92,
                               .color = kit::ACCENT,
                               .outline = {8, engine::colors::WHITE},
                               .align = ui::Bottom});
    ui::RectTransform& info = AddJamInfo(page);
    // The minimum height of the info group is not named here and keeps its default of 800, while
    // the aspect limit for the paints is raised from 1 to 2.
    tab.Add<QuilljamTab>(QuilljamTab::Definition{
        .uiWebView = AddWebView(tab),
        .comingSoonView = comingSoon,
        .rootVerticalLayout = page.GetNode().Add<SimpleVerticalLayout>(SimpleVerticalLayout::Options{.spacing = 20}),
        .topGroupRoot = top.GetRect(),
        .infoGroupRoot = info,
        .bottomComingSoonImage = paints.GetNode(),
        .bottomImageAppearAspectFloor = 2});
}

} // namespace quillora::subscription
