#include "maker/club/pages/quillclub_tab.hpp"

#include "maker/club/media/quill_club_tab_assets.hpp"
#include "maker/club/media/subscription_assets.hpp"
#include "maker/club/panel/subscription_root.hpp"
#include "maker/club/video/image_or_video_content.hpp"

namespace quillora::subscription {
namespace {

void Fill(ImageOrVideoContent& slot, const QuillClubTabVisualAsset& banner) {
    slot.Setup(banner.IsImage(), banner.GetVideoLocalPath(), banner.IsImage() ? banner.GetImage() : nullptr,
               banner.GetClickURL());
}

} // namespace

bool QuillclubTab::IsReady() {
    const QuillClubTabAssets* assets = SubscriptionAssets::QuillClubTab();
    return assets && !assets->Loading();
}

void QuillclubTab::OnActivate() {
    const QuillClubTabAssets& assets = *SubscriptionAssets::QuillClubTab();
    Fill(_parts.topContent, assets.TopBanner());
    Fill(_parts.middleContent, assets.MidBanner());
    _parts.benefitsImage.Setup(assets.BenefitsBanner().GetImage(), assets.BenefitsBanner().GetClickURL(), false);
}

void QuillclubTab::OnUpdate() {
    if (SubscriptionRoot::PortraitMode()) {
        _parts.benefitsImage.GetNode().SetActive(SubscriptionRoot::ScreenAspectRatio() <=
                                                 _parts.benefitsImageAppearAspectFloor);
    }
}

void QuillclubTab::OnDeactivate() {
    _parts.topContent.Dispose();
    _parts.middleContent.Dispose();
    _parts.benefitsImage.Dispose();
    _parts.rootScrollRect.Content().SetAnchoredPosition({0, 0});
}

} // namespace quillora::subscription
