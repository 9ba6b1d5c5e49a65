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
    ShowRows();
}

void ProfileTabFooterGroup::OnFirstRun() {
    auto& rows = *GetNode().Get<ui::LayoutGroup>();
    ui::Edges padding = rows.Padding();
    padding.bottom += engine::Screen::SafeArea().Min().y;
    rows.SetPadding(padding);

    // The tab is the screen less the navigation bar. Its heights settle from the inside out.
    ui::RectTransform& tab = *GetRect().ParentRect();
    ui::Layout::Rebuild(tab);
    const std::vector<SimpleLayout*> layouts = tab.GetNode().GetAllInChildren<SimpleLayout>();
    std::ranges::for_each(std::views::reverse(layouts), &SimpleLayout::Arrange);

    const float diff = tab.Height() - _column.GetRect().Height() - _column.Spacing() - GetRect().Height();
    engine::Log::Info("FOOTER _diff = {}", diff);
    if (diff < 0) {
        GetRect().SetAnchor(ui::TopEdge);
        GetNode().SetParent(_column.GetNode());
        GetRect().SetAnchoredX(0);
    }
}

void ProfileTabFooterGroup::ShowRows() {
    _parentTalkRow.SetActive(!Account().email_added());
    _manageConsentRow.SetActive(Account().signed_in_using_email());
}

} // namespace quillora::subscription
