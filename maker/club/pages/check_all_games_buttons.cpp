/*
 * Handles taps on the two buttons that lead to all games. Each plays the click sound and then
 * opens the Games tab, except that CheckAllGamesButton prefers the configured web page when its
 * address is valid.
 */
#include "maker/club/pages/check_all_games_buttons.hpp"

#include "maker/club/audio/subscription_sound_manager.hpp"
#include "maker/club/links/link_opener.hpp"
#include "maker/club/media/quill_club_tab_assets.hpp"
#include "maker/club/media/subscription_assets.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {
namespace {

void OpenGamesTab() {
    SubscriptionRoot::Open(ContentTabType::Games, SubscriptionButtonPlacement::none, "CheckAllGamesButton");
}

} // namespace

void QuillJamCheckAllGamesButton::OnPointerClick(const engine::ui::PointerEvent&) {
    SubscriptionSoundManager::PlaySound(SubscriptionSound::ButtonClick);
    OpenGamesTab();
}

void CheckAllGamesButton::OnPointerClick(const engine::ui::PointerEvent&) {
    SubscriptionSoundManager::PlaySound(SubscriptionSound::ButtonClick);
    const QuillClubTabAssets* assets = SubscriptionAssets::QuillClubTab();
    // The null test comes first, so a tap made while there are no club tab assets still opens the
    // Games tab.
    if (assets && assets->ChooseAllGamesButton().SubscribedURLValid()) {
        LinkOpener::TryOpen(assets->ChooseAllGamesButton().subscribed_url, false);
    } else {
        OpenGamesTab();
    }
}

} // namespace quillora::subscription
