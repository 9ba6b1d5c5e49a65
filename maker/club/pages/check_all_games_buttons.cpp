#include "maker/club/pages/check_all_games_buttons.hpp"

#include "maker/club/links/link_opener.hpp"
#include "maker/club/media/quill_club_tab_assets.hpp"
#include "maker/club/media/subscription_assets.hpp"
#include "maker/club/panel/subscription_root.hpp"
#include "maker/club/widgets/basic_button.hpp"

namespace quillora::subscription {
namespace {

void OpenGamesTab() {
    SubscriptionRoot::Open(ContentTabType::Games, SubscriptionButtonPlacement::none, "CheckAllGamesButton");
}

void OpenConfiguredPage() {
    const QuillClubTabAssets* assets = SubscriptionAssets::QuillClubTab();
    if (assets && assets->ChooseAllGamesButton().SubscribedURLValid()) {
        LinkOpener::TryOpen(assets->ChooseAllGamesButton().subscribed_url);
    } else {
        OpenGamesTab();
    }
}

} // namespace

QuillJamCheckAllGamesButton::QuillJamCheckAllGamesButton() {
    GetNode().GetOrAdd<BasicButton>().OnClick.Subscribe(this, OpenGamesTab);
}

CheckAllGamesButton::CheckAllGamesButton() {
    GetNode().GetOrAdd<BasicButton>().OnClick.Subscribe(this, OpenConfiguredPage);
}

} // namespace quillora::subscription
