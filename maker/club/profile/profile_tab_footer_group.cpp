/*
 * Answers the footer's taps, shows the rows that suit the account and, on the first run, decides
 * whether the footer stays on the tab or joins the scrolling column. Account changes are followed
 * only while it is active.
 */
#include "maker/club/profile/profile_tab_footer_group.hpp"

#include <ranges>

#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/layout/layout_group.hpp"
#include "maker/club/accounts/authentication_data.hpp"
#include "maker/club/accounts/popups/email_popups.hpp"
#include "maker/club/config/club_settings.hpp"
#include "maker/club/links/link_opener.hpp"

namespace quillora::subscription {

namespace ui = engine::ui;

void ProfileTabFooterGroup::OnPrivacyPolicyClick() {
    LinkOpener::TryOpen(ClubSettings::Current().site_url + "/privacy_policy/embeded");
}

void ProfileTabFooterGroup::OnTermsAndConditionsClick() {
    LinkOpener::TryOpen(ClubSettings::Current().site_url + "/terms/embeded");
}

void ProfileTabFooterGroup::OnParentTalkClick() {
    FeedbackEmailPopup::Open();
}

void ProfileTabFooterGroup::OnManageConsentClick() {
    EmailConsentPopup::Open();
}

void ProfileTabFooterGroup::OnActivate() {
    Account().OnEmailAddedValueChanged.Subscribe(_whileActive, [this] { ShowRows(); });
    Account().OnSignedInUsingEmailValueChanged.Subscribe(_whileActive, [this] { ShowRows(); });
    // Sets the rows at once, without waiting for an account event.
    ShowRows();
}

void ProfileTabFooterGroup::OnFirstRun() {
    rectTransform = &GetRect();
    // The tab is the screen less the navigation bar. Its heights settle from the inside out.
    ui::RectTransform& tab = *rectTransform->ParentRect();
    ui::Layout::Rebuild(tab);
    const std::vector<SimpleLayout*> layouts = tab.GetNode().GetAllInChildren<SimpleLayout>();
    std::ranges::for_each(std::views::reverse(layouts), &SimpleLayout::Arrange);

    // Read only now that the layouts have settled. The inset goes into both the padding and the
    // height, so the rows keep their room: with an inset of 30, a height of 200 becomes 230.
    initialHeight = rectTransform->Height();
    const float inset = engine::Screen::SafeArea().Min().y;
    auto& rows = *GetNode().Get<ui::LayoutGroup>();
    ui::Edges padding = rows.Padding();
    padding.bottom += inset;
    rows.SetPadding(padding);
    rectTransform->SetHeight(initialHeight + inset);

    // With a tab of 1000, content of 800, a spacing of 22 and a footer of 230, diff is -52 and the
    // footer moves into the column.
    const float diff = tab.Height() - scrollView.Height() - verticalLayout.Spacing() - rectTransform->Height();
    engine::Log::Info("FOOTER _diff = {}", diff);
    if (diff < 0) {
        rectTransform->SetAnchor(ui::TopEdge);
        GetNode().SetParent(scrollView.GetNode());
        rectTransform->SetAnchoredX(0);
    }
}

void ProfileTabFooterGroup::ShowRows() {
    // Switches the text's parent, so that the whole row goes and not just its label.
    parentTalkText.GetNode().Parent()->SetActive(!Account().email_added());
    manageConsentText.GetNode().Parent()->SetActive(Account().signed_in_using_email());
}

} // namespace quillora::subscription
