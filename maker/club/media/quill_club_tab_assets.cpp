/*
 * Chooses the banner or button set that fits the screen, and finds a banner's stored file from its
 * link. The screen's mode is asked at each call, so a result can change when the device is turned.
 */
#include "maker/club/media/quill_club_tab_assets.hpp"

#include "maker/club/links/link_opener.hpp"
#include "maker/club/media/media_paths.hpp"
#include "maker/club/media/subscription_assets.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {

std::string QuillClubTabVisualAsset::GetVideoLocalPath() const {
    return SubscriptionAssets::GetHighestVersionFilePath(subscribed_asset.empty() ? default_asset : subscribed_asset,
                                                         SubscriptionAssets::QuillclubPath());
}

bool QuillClubTabVisualAsset::IsLoading() const {
    // Both links are asked, because the members' and the default variant are both preloaded,
    // though only one is shown.
    return SubscriptionAssetLoader::IsLoading(default_asset) || SubscriptionAssetLoader::IsLoading(subscribed_asset);
}

const QuillClubTabVisualAsset& QuillClubTabVisualAssetSizeType::ForThisScreen() const {
    return SubscriptionRoot::TabletMode() ? tablet : mobile;
}

bool QuillClubTabButtonAsset::DefaultURLValid() const {
    return LinkOpener::IsWebAddress(default_url);
}

bool QuillClubTabButtonAsset::SubscribedURLValid() const {
    return LinkOpener::IsWebAddress(subscribed_url);
}

const QuillClubTabOrientation& QuillClubTabAssets::ForThisScreen() const {
    return SubscriptionRoot::PortraitMode() ? portrait : landscape;
}

} // namespace quillora::subscription
