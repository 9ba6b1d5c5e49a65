/*
 * Holds the banners and buttons of the club tab as they are read from the configuration. A lookup
 * goes from orientation to size class and then, within a banner, to the members' or the default
 * variant. The accessors return references into the `QuillClubTabAssets` they are called on, so
 * that object must outlive their use.
 */
#pragma once

#include "engine/storage/record.hpp"
#include "maker/club/media/subscription_asset_loader.hpp"

namespace quillora::subscription {

/// A banner. The members' variant is shown, and the default one stands in where it is empty.
struct QuillClubTabVisualAsset {
    std::string default_asset;
    /// "image"; anything else is a video.
    std::string default_type;
    std::string default_url;
    std::string subscribed_asset;
    std::string subscribed_type;
    std::string subscribed_url;

    ENGINE_RECORD(default_asset, default_type, default_url, subscribed_asset, subscribed_type, subscribed_url)

    bool IsImage() const { return (subscribed_asset.empty() ? default_type : subscribed_type) == "image"; }
    // Reads and decodes the file anew at each call, so a caller that draws often should keep the
    // result. Null if nothing is stored or the file is a video.
    SharedTexture GetImage() const { return SubscriptionAssetLoader::LoadTexture(GetVideoLocalPath()); }
    /// The stored copy, of either kind.
    std::string GetVideoLocalPath() const;
    // Falls back on its own, whatever picture is shown: a members' banner without a link of its
    // own opens the default one.
    const std::string& GetClickURL() const { return subscribed_url.empty() ? default_url : subscribed_url; }
    bool IsLoading() const;
};

struct QuillClubTabVisualAssetSizeType {
    QuillClubTabVisualAsset mobile;
    QuillClubTabVisualAsset tablet;

    ENGINE_RECORD(mobile, tablet)

    const QuillClubTabVisualAsset& ForThisScreen() const;
};

struct QuillClubTabButtonAsset {
    std::string default_url;
    std::string subscribed_url;

    ENGINE_RECORD(default_url, subscribed_url)

    bool DefaultURLValid() const;
    bool SubscribedURLValid() const;
};

// One layout of the tab. Banners differ between mobile and tablet; the buttons are shared by both.
struct QuillClubTabOrientation {
    QuillClubTabVisualAssetSizeType top_banner;
    QuillClubTabVisualAssetSizeType mid_banner;
    QuillClubTabVisualAssetSizeType benefits_banner;
    QuillClubTabButtonAsset subscribe_button;
    QuillClubTabButtonAsset choose_all_games_button;

    ENGINE_RECORD(top_banner, mid_banner, benefits_banner, subscribe_button, choose_all_games_button)
};

/// The club tab's part of the configuration. Its functions choose by the screen's orientation and size class.
struct QuillClubTabAssets {
    QuillClubTabOrientation landscape;
    QuillClubTabOrientation portrait;

    ENGINE_RECORD(landscape, portrait)

    const QuillClubTabOrientation& ForThisScreen() const;
    const QuillClubTabVisualAsset& TopBanner() const { return ForThisScreen().top_banner.ForThisScreen(); }
    const QuillClubTabVisualAsset& MidBanner() const { return ForThisScreen().mid_banner.ForThisScreen(); }
    const QuillClubTabVisualAsset& BenefitsBanner() const { return ForThisScreen().benefits_banner.ForThisScreen(); }
    const QuillClubTabButtonAsset& SubscribeButton() const { return ForThisScreen().subscribe_button; }
    const QuillClubTabButtonAsset& ChooseAllGamesButton() const { return ForThisScreen().choose_all_games_button; }
    // Asks only about the banners for the present orientation and size, the same choice by which
    // `BannerLinks` picks what to preload.
    bool Loading() const { return TopBanner().IsLoading() || MidBanner().IsLoading() || BenefitsBanner().IsLoading(); }
};

} // namespace quillora::subscription
