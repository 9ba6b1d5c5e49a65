/*
 * Fills the club tab's banners and benefits picture from the loaded assets when the tab is shown,
 * and disposes of them and scrolls back to the top when it is hidden.
 */
#include "maker/club/pages/quillclub_tab.hpp"

#include "maker/club/media/quill_club_tab_assets.hpp"
#include "maker/club/media/subscription_assets.hpp"
#include "maker/club/panel/subscription_root.hpp"
#include "maker/club/video/image_or_video_content.hpp"

namespace quillora::subscription {
namespace {

void Fill(ImageOrVideoContent& slot, const QuillClubTabVisualAsset& banner) {
    // GetImage is called for pictures only; a video slot gets a null image and plays from its
    // local path.
    slot.Setup(banner.IsImage(), banner.GetVideoLocalPath(), banner.IsImage() ? banner.GetImage() : nullptr,
               banner.GetClickURL());
}

} // namespace

bool QuillclubTab::IsReady() {
    const QuillClubTabAssets* assets = SubscriptionAssets::QuillClubTab();
    return assets && !assets->Loading();
}

void QuillclubTab::OnActivate() {
    // Needs IsReady to have been true, which SubscriptionRoot waits for before it opens this tab.
    const QuillClubTabAssets& assets = *SubscriptionAssets::QuillClubTab();
    Fill(topContent, assets.TopBanner());
    Fill(middleContent, assets.MidBanner());
    benefitsImage.Setup(assets.BenefitsBanner().GetImage(), assets.BenefitsBanner().GetClickURL(), false);
}

void QuillclubTab::OnUpdate() {
    if (SubscriptionRoot::PortraitMode()) {
        // With the default limit of 1.525, a 1.5 screen shows the picture and a 1.78 one hides it.
        benefitsImage.GetNode().SetActive(SubscriptionRoot::ScreenAspectRatio() <= benefitsImageAppearAspectFloor);
    }
}

void QuillclubTab::OnDeactivate() {
    topContent.Dispose();
    middleContent.Dispose();
    benefitsImage.Dispose();
    rootScrollRect.Content().SetAnchoredPosition({0, 0});
}

} // namespace quillora::subscription
