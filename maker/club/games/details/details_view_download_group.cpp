#include "maker/club/games/details/details_view_download_group.hpp"

#include "maker/club/links/link_opener.hpp"
#include "maker/club/tracking/subscription_quill_pulse_analytics.hpp"
#include "maker/club/widgets/basic_button.hpp"
#include "maker/club/widgets/conditions.hpp"

namespace quillora::subscription {

DetailsViewDownloadGroup::DetailsViewDownloadGroup(const GameBadge& badge, engine::ui::Text& description,
                                                   BasicButton& downloadButton)
    : _badge(badge), _description(description) {
    downloadButton.OnClick.Subscribe(this, &DetailsViewDownloadGroup::OpenStoreLink);
}

void DetailsViewDownloadGroup::Setup(const SharedGame& game) {
    _game = game;
    _badge.Show(*game);
    _description.SetText(game->description);
}

void DetailsViewDownloadGroup::Dispose() {
    _game = nullptr;
    ShowTexture(_badge.icon, nullptr);
}

void DetailsViewDownloadGroup::OpenStoreLink() const {
    if (_game) {
        SubscriptionQuillPulseAnalytics::ClickedDownload(*_game);
        // NOLINTNEXTLINE(misc-redundant-expression): the two differ in other builds.
        LinkOpener::TryOpen(_game->store_url, IsIOSCondition::GetValue() || IsAmazonCondition::GetValue());
    }
}

} // namespace quillora::subscription
