/*
 * Builds the house ads' debug page and wires it to its component. The widgets come first, because
 * `ContentQuillAds` takes references to them in its definition and can't be made without them; the
 * clicks are subscribed last, because they need the component. The capping toggles are created
 * here but subscribed by the component itself, after it has set their starting values.
 */
#include "maker/ads/house/debug/content_quill_ads_layout.hpp"

#include "engine/ui/ui.hpp"
#include "maker/ads/house/debug/content_quill_ads.hpp"
#include "maker/ads/house/quill_ads.hpp"
#include "maker/base/debug/tab_widgets.hpp"

namespace quillora::ads {
namespace {

namespace ui = engine::ui;

/// In the order of `HouseAdKind`.
constexpr std::string_view CACHED_LABELS[] = {"Interstitial", "Interstitial video", "Rewarded video", "Playable"};

/// A field, two buttons that act on it, and what the library holds now.
struct Editor {
    // The references are borrowed from the page's widgets; an `Editor` owns nothing and serves
    // only while the tab is being built.
    ui::TextField& input;
    ui::Button& set;
    ui::Button& unset;
    ui::Text& current;
};

// Puts the field and both buttons in one row, with the current value below it. With the name
// "Filter" and the buttons "Add" and "Remove", the nodes are called "FilterInput", "AddFilter",
// "RemoveFilter" and "FilterText".
Editor BuildEditor(ui::Parent parent, const std::string& name, std::string_view title, std::string_view set,
                   std::string_view unset) {
    auto& section = tab::AddSection(parent, title, 1);
    auto& row = tab::AddControlRow(section);
    // A braced list is evaluated from left to right, so the widgets are added in the order of the
    // struct's fields. Reordering the fields reorders the row.
    return {tab::AddField(row, name + "Input", title), tab::AddButton(row, std::string(set) + name, set),
            tab::AddButton(row, std::string(unset) + name, unset), tab::AddLabel(section, name + "Text")};
}

using CachedButtons = std::array<ui::Button*, std::size(CACHED_LABELS)>;

// Makes one button for each label, with the kind's number as its index. A label out of step with
// the enum would put the wrong words on a button that still shows the other kind.
CachedButtons BuildCachedButtons(ui::Parent page) {
    auto& row = tab::AddControlRow(tab::AddSection(page, "Show a cached ad (green: one is cached)"));
    CachedButtons buttons{};
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const auto kind = static_cast<HouseAdKind>(index);
        // The pointer is filled for each index, so no null is left when the array is returned.
        buttons.at(index) = &tab::AddButton(row, "Cached" + engine::ToString(kind), CACHED_LABELS[index], 340);
    }
    return buttons;
}

// Finds the image on the button's own node, so tinting it colours the button itself. A kind
// numbered past the last label has no button, and `at` throws for it.
ui::Image& ImageOf(const CachedButtons& buttons, HouseAdKind kind) {
    return *buttons.at(static_cast<std::size_t>(kind))->GetNode().Get<ui::Image>();
}

} // namespace

void BuildQuillAdsTab(engine::Node& tabNode) {
    auto& page = tab::AddPage(tabNode, "DebugConsole_ContentQuillAds");
    // The row is made now so that capping stands at the top of the page; its toggles are added
    // later, inside the definition.
    auto& capping = tab::AddControlRow(tab::AddSection(page, "Capping"));
    const auto cachedButtons = BuildCachedButtons(page);
    auto& editors = ui::AddRow(page, {.name = "Editors", .flex = 1, .spacing = 16, .stretches = true});
    const Editor filter = BuildEditor(editors, "Filter", "Ad filter", "Add", "Remove");
    const Editor campaign = BuildEditor(editors, "Campaign", "Target campaign", "Set", "Clear");
    auto& message = ui::AddText(page, {.name = "ActionMessage", .size = {0, 56}, .fontSize = 36});

    // The component sits on the page's own node. Designated initialisers run in the order written,
    // so the toggles appear as campaign, creative, game.
    auto& content = page.GetNode().Add<ContentQuillAds>(ContentQuillAds::Definition{
        .campaign_capping_toggle = tab::AddToggle(capping, "CampaignCapping", "By campaign"),
        .creative_capping_toggle = tab::AddToggle(capping, "CreativeCapping", "By creative"),
        .game_capping_toggle = tab::AddToggle(capping, "GameCapping", "By game"),
        .input_ad_filter = filter.input,
        .ad_filters_list_text = filter.current,
        .input_target_campaign = campaign.input,
        .target_campaign_text = campaign.current,
        .cached_interstitial_button_image = ImageOf(cachedButtons, HouseAdKind::Interstitial),
        .cached_interstitial_video_button_image = ImageOf(cachedButtons, HouseAdKind::InterstitialVideo),
        .cached_rewarded_video_button_image = ImageOf(cachedButtons, HouseAdKind::RewardedVideo),
        .cached_playable_button_image = ImageOf(cachedButtons, HouseAdKind::Playable),
        .action_message = message});
    using enum HouseAdKind;
    // The return type is spelled as a reference because plain deduction would return the event by
    // value, and a handler added to a copy would never hear a click.
    const auto cached = [&cachedButtons](HouseAdKind kind) -> auto& {
        return cachedButtons.at(static_cast<std::size_t>(kind))->Clicked;
    };
    cached(Interstitial).Subscribe(&content, &ContentQuillAds::OnClickCachedInterstitialButton);
    cached(InterstitialVideo).Subscribe(&content, &ContentQuillAds::OnClickCachedInterstitialVideoButton);
    cached(RewardedVideo).Subscribe(&content, &ContentQuillAds::OnClickCachedRewardedVideoButton);
    cached(Playable).Subscribe(&content, &ContentQuillAds::OnClickCachedPlayableButton);
    // `set` and `unset` are only the first and second button: for filters they add and remove the
    // typed one, for the campaign they set the typed one and clear it.
    filter.set.Clicked.Subscribe(&content, &ContentQuillAds::OnAddFilter);
    filter.unset.Clicked.Subscribe(&content, &ContentQuillAds::OnRemoveFilter);
    campaign.set.Clicked.Subscribe(&content, &ContentQuillAds::OnSetTargetCampaign);
    campaign.unset.Clicked.Subscribe(&content, &ContentQuillAds::OnClearTargetCampaign);
}

} // namespace quillora::ads
