/*
 * Fills the head of a game's page and sends taps on its button to the store link. Setup keeps a
 * shared hold on the game, and the handler, subscribed once in the constructor, reads that same
 * game when the button is tapped. Dispose clears it, so a later tap neither counts as a click nor
 * opens a link.
 */
#include "maker/club/games/details/details_view_download_group.hpp"

#include "maker/club/links/link_opener.hpp"
#include "maker/club/tracking/subscription_quill_pulse_analytics.hpp"
#include "maker/club/widgets/basic_button.hpp"
#include "maker/club/widgets/conditions.hpp"

namespace quillora::subscription {

DetailsViewDownloadGroup::DetailsViewDownloadGroup(const GameBadge& badge, engine::ui::Text& description,
                                                   BasicButton& downloadButton)
    : image(badge.icon), title(badge.title), subtitle(badge.subtitle), description(description),
      downloadButton(downloadButton) {
    downloadButton.OnClick.Subscribe(this, &DetailsViewDownloadGroup::OpenStoreLink);
}

void DetailsViewDownloadGroup::Setup(const SharedGame& shown) {
    game = shown;
    GameBadge{image, title, subtitle}.Show(*game);
    description.SetText(game->description);
}

// Only the game and the picture are let go; the texts keep their last values until the next Setup.
void DetailsViewDownloadGroup::Dispose() {
    game = nullptr;
    ShowTexture(image, nullptr);
}

void DetailsViewDownloadGroup::OpenStoreLink() const {
    if (game) {
        SubscriptionQuillPulseAnalytics::ClickedDownload(*game);
        // NOLINTNEXTLINE(misc-redundant-expression): the two differ in other builds.
        LinkOpener::TryOpen(game->store_url, IsIOSCondition::GetValue() || IsAmazonCondition::GetValue());
    }
}

} // namespace quillora::subscription
