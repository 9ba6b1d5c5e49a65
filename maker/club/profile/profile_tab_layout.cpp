/*
 * Builds the profile tab's node tree and attaches the components that run it. BuildProfileTab
 * makes a scroll view with one column, fills that with the account, settings and FAQ groups, and
 * hangs the footer on the tab itself. The helpers add their nodes under the parent they are given,
 * and attach a group's component after the nodes that it refers to. Heights that depend on text,
 * and spacing that depends on the device, are left to those components.
 */
#include "engine/ui/ui.hpp"
#include "maker/club/accounts/views/account_controls.hpp"
#include "maker/club/accounts/views/account_views_layout.hpp"
#include "maker/club/fitting/aspect_fitters.hpp"
#include "maker/club/forms/form_kit.hpp"
#include "maker/club/profile/faq_group.hpp"
#include "maker/club/profile/profile_tab.hpp"
#include "maker/club/profile/profile_tab_footer_group.hpp"
#include "maker/club/profile/profile_tab_settings_group.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;
using engine::Color;

/// The column's width, which keeps clear of the Play button.
constexpr SizeDeltaBasedOnAspectRatio::Definition COLUMN_SIZE{.narrowestAspect = 1.25F,
                                                              .widestAspect = 1.75F,
                                                              .sizeDeltaAtNarrowestResolution = {940, 0},
                                                              .sizeDeltaAtWidestResolution = {1300, 0},
                                                              .affectHeight = false};
constexpr Color RULE = Color::Hex(0xe6dcfa);

struct Setting {
    IndicatorType type;
    std::string_view key;
    std::string_view icon;
};

// AddSettingsGroup hands the switches on by index, so a change to the order or the count here must
// be matched in its last line.
constexpr Setting SETTINGS[] = {
    {IndicatorType::Notifications, "profile_tab_settings_notifications_header", "club/bell"},
    {IndicatorType::Sounds, "profile_tab_settings_sound_header", "club/sound_on"},
    {IndicatorType::Music, "profile_tab_settings_music_header", "club/music_on"}};

ui::LinearLayout& AddGroupCard(ui::Parent column, std::string_view name, float spacing) {
    return ui::AddColumn(column, {.name = name,
                                  .sprite = "club/card",
                                  .anchor = ui::TopEdge,
                                  .padding = {52, 38, 52, 48},
                                  .spacing = spacing,
                                  .stretches = true});
}

/// Stretched sideways, and as high as its text.
ui::Text& AddHeading(ui::Parent column, std::string_view key) {
    return kit::AddLabel(column, key,
                         {.name = "Heading",
                          .anchor = ui::TopEdge,
                          .margin = {24, 0},
                          .fontSize = 48,
                          .color = kit::INK,
                          .align = ui::Left});
}

void AddAccountGroup(ui::Parent column) {
    auto& card = AddGroupCard(column, "Account", 12);
    auto& button = ui::AddImage(AddDisplayName(card),
                                {.name = "ManageAccountButton", .sprite = "club/pill_purple", .size = {370, 110}});
    // The label may shrink from 38 down to 24 but does not wrap, so a longer translation stays on
    // one line.
    auto& label = ui::AddText(
        button, {.anchor = ui::Fill, .margin = {30, 12, 30, 22}, .fontSize = 38, .minFontSize = 24, .wraps = false});
    // ManageAccountButton is built from the BasicButton, so that one has to be added first; both
    // sit on the button's own node.
    button.GetNode().Add<ManageAccountButton>(button.GetNode().Add<BasicButton>(), label);
    kit::AddLabel(card, "suggest_signin_popup_description",
                  {.name = "SignInGroup", .fontSize = 32, .color = kit::SOFT_INK, .align = ui::Left})
        .GetNode()
        .Add<SignInGroup>();
}

// The ToggleButton goes on the row itself, with the track and the knob as the parts that it
// colours, so its node spans the icon and the label as well.
ToggleButton& AddSwitch(ui::Parent card, const Setting& setting) {
    auto& row = ui::AddRow(card, {.name = engine::NameOf(setting.type),
                                  .sprite = engine::Sprite::White(),
                                  .size = {0, 110},
                                  .color = engine::colors::CLEAR,
                                  .spacing = 26});
    ui::AddImage(row, {.name = "Icon", .sprite = setting.icon, .size = {88, 88}});
    kit::AddLabel(row, setting.key, {.flex = 1, .fontSize = 40, .color = kit::INK, .align = ui::Left});
    // A radius of 38 is half the height of 76, which makes the ends half circles. The knob, 76
    // wide in a track of 148, has 72 left to travel.
    auto& track =
        ui::AddImage(row, {.name = "Switch", .sprite = ui::RoundedBox(38), .anchor = ui::Left, .size = {148, 76}});
    auto& knob =
        ui::AddImage(track, {.name = "Knob", .sprite = "club/disc", .anchor = ui::Left.Centered(), .size = {76, 76}});
    return row.GetNode().Add<ToggleButton>(ToggleButton::Definition{.background = track,
                                                                    .knob = knob,
                                                                    .enabledColorBackground = Color::Hex(0x58c877),
                                                                    .disabledColorBackground = Color::Hex(0xcfc7e6),
                                                                    .enabledColorKnob = engine::colors::WHITE,
                                                                    .disabledColorKnob = kit::PAGE});
}

void AddSettingsGroup(ui::Parent column) {
    AddHeading(column, "profile_tab_settings_header");
    auto& card = AddGroupCard(column, "Settings", 2);
    std::vector<ToggleButton*> switches;
    for (const Setting& setting : SETTINGS) {
        // Rules go between switches and not above the first, so three switches get two rules.
        if (!switches.empty()) {
            ui::AddImage(card, {.name = "Rule", .size = {1, 3}, .color = RULE});
        }
        switches.push_back(&AddSwitch(card, setting));
    }
    card.GetNode().Add<ProfileTabSettingsGroup>(*switches[0], *switches[1], *switches[2]);
}

// Makes one closed entry for FAQGroup, which then calls Setup on it with the texts. The entry, its
// question and its answer are anchored at the top, so they grow downwards as FAQChildView sets
// their heights.
FAQChildView& AddFaqEntry(ui::RectTransform& holder) {
    // The width of 0 leaves the sideways size to the stretched anchors, and the height of 1 stands
    // only until FAQChildView has measured the text.
    constexpr engine::Vec2 UNSIZED{0, 1};
    auto& entry = ui::AddImage(
        holder,
        {.name = "FaqEntry", .sprite = ui::RoundedBox(36), .anchor = ui::TopEdge, .size = UNSIZED, .margin = {8, 0}});
    ui::AddImage(entry,
                 {.name = "Rim", .sprite = ui::RoundedFrame(36, 4), .anchor = ui::Fill, .color = Color::Hex(0xd9cbf7)});
    // The window fills the entry and masks what lies in it. While the entry is only as high as its
    // question, the answer hangs below the window's edge and is cut off.
    auto& window = ui::AddRect(entry, {.name = "Window", .anchor = ui::Fill, .margin = {44, 0, 24, 6}});
    window.GetNode().Add<ui::Mask>();
    auto& header = ui::AddText(window, {.name = "Question",
                                        .anchor = ui::TopEdge,
                                        .size = UNSIZED,
                                        .margin = {0, 0, 80, 0},
                                        .fontSize = 38,
                                        .color = kit::INK,
                                        .align = ui::Left});
    auto& body = ui::AddText(window, {.name = "Answer",
                                      .anchor = ui::TopEdge,
                                      .size = UNSIZED,
                                      .margin = {0, 0, 24, 0},
                                      .fontSize = 34,
                                      .color = kit::INK,
                                      .align = ui::TopLeft,
                                      .weight = engine::FontWeight::Medium});
    auto& arrow = ui::AddImage(window, {.name = "Arrow",
                                        .sprite = "club/icon_next",
                                        .anchor = ui::TopRight.Centered(),
                                        .position = {-36, 0},
                                        .color = kit::ACCENT});
    // A question 46 high gets 62 more and becomes 108; an answer 120 high gets 36 more and becomes
    // 156. The entry then opens from 108 to 264 while the arrow turns by 180 degrees, in the
    // default 0.5 s.
    return entry.GetNode().Add<FAQChildView>(FAQChildView::Definition{.holder = window,
                                                                      .arrow = arrow,
                                                                      .background = entry,
                                                                      .header = header,
                                                                      .body = body,
                                                                      .closedArrowRotation = {0, 0, -90},
                                                                      .openArrowRotation = {0, 0, 90},
                                                                      .bodyBottomSpacing = 36,
                                                                      .headerSpacing = 62});
}

void AddFaqGroup(ui::Parent column) {
    ui::Text& header = AddHeading(column, "faq_header");
    // The holder starts empty and without a height; its layout updates that height when FAQGroup
    // has filled it and calls Arrange.
    ui::RectTransform& holder = ui::AddRect(column, {.name = "Faq", .anchor = ui::TopEdge});
    auto& layout = holder.GetNode().Add<SimpleVerticalLayout>(
        SimpleVerticalLayout::Options{.spacing = 14, .updateHeight = {holder}});
    // The heading lies in the column, outside the holder, so FAQGroup is given it separately to
    // hide it when there are no entries.
    holder.GetNode().Add<FAQGroup>(FAQGroup::Definition{.root = holder,
                                                        .childViewPrefab = AddFaqEntry,
                                                        .childViewHolder = holder,
                                                        .holderScrollLayout = layout,
                                                        .faqHeader = header});
}

// The footer is a child of the tab and not of the column, so it starts out fixed to the bottom
// edge. ProfileTabFooterGroup moves it into the column on its first run if room is short.
void AddFooter(engine::Node& tab, SimpleVerticalLayout& column) {
    using Footer = ProfileTabFooterGroup;
    auto& footer =
        ui::AddColumn(tab, {.name = "Footer", .anchor = ui::BottomEdge, .padding = {0, 20, 0, 40}, .spacing = 18});
    auto& talk = form::AddButton(footer, "ParentTalk", "profile_tab_footer_parents_talk_button", kit::Pill::Quiet);
    // The handlers are static, so they can be subscribed before the Footer component exists.
    talk.Clicked.Subscribe(footer, Footer::OnParentTalkClick);
    auto& consent = form::AddButton(footer, "ManageConsent", "profile_tab_settings_promotions_text", kit::Pill::Quiet);
    consent.Clicked.Subscribe(footer, Footer::OnManageConsentClick);
    auto& links = ui::AddRow(footer, {.name = "Links", .spacing = 50});
    form::AddLink(links, "PrivacyPolicy", "profile_tab_footer_privacy_policy_button")
        .Clicked.Subscribe(footer, Footer::OnPrivacyPolicyClick);
    form::AddLink(links, "TermsOfUse", "profile_tab_footer_terms_button")
        .Clicked.Subscribe(footer, Footer::OnTermsAndConditionsClick);
    // Comes last, since it needs the labels of both buttons. Each button must hold a Text, as the
    // pointer is dereferenced, and ProfileTabFooterGroup shows or hides that Text's parent.
    footer.GetNode().Add<Footer>(Footer::Definition{.parentTalkText = *talk.GetNode().GetInChildren<ui::Text>(),
                                                    .manageConsentText = *consent.GetNode().GetInChildren<ui::Text>(),
                                                    .scrollView = column.GetRect(),
                                                    .verticalLayout = column});
}

} // namespace

void BuildProfileTab(engine::Node& tab) {
    kit::AddPage(tab);
    ui::RectTransform& content =
        ui::AddScrollView(tab, {.name = "Scroll", .anchor = ui::Fill, .stacks = false}).Content();
    ui::RectTransform& column =
        ui::AddRect(content, {.name = "Column", .anchor = ui::Top, .size = COLUMN_SIZE.sizeDeltaAtNarrowestResolution});
    // Only the width follows the aspect, from 940 at 1.25 to 1300 at 1.75. The height is left out
    // because the column's layout updates it.
    column.GetNode().Add<SizeDeltaBasedOnAspectRatio>(COLUMN_SIZE);
    // Updating the content's height along with the column's keeps the scroll range in step with
    // the column. Spacing and top padding are absent here, as ProfileTab sets them on activation.
    auto& layout =
        column.GetNode().Add<SimpleVerticalLayout>(SimpleVerticalLayout::Options{.updateHeight = {column, content}});
    tab.Add<ProfileTab>(ProfileTab::Definition{.verticalLayout = layout,
                                               .phoneTopPadding = 44,
                                               .phoneSpacing = 22,
                                               .tabletTopPadding = 32,
                                               .tabletSpacing = 18});

    // The order of these calls is the order of the groups in the column.
    AddAccountGroup(column);
    AddSettingsGroup(column);
    AddFaqGroup(column);
    AddFooter(tab, layout);
}

} // namespace quillora::subscription
