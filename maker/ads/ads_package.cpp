/*
 * Wires the ad adapters to their SDKs in three steps: static registrations at process start, then
 * persistent objects in the first scene, then the subscription funnel once that scene has loaded.
 * The SDK references are passed straight on to the adapters.
 */
#include "maker/ads/ads_package.hpp"

#include "engine/scene/node.hpp"
#include "maker/ads/attribution/singular_ad_tracking.hpp"
#include "maker/ads/attribution/singular_wrapper.hpp"
#include "maker/ads/firebase/firebase_ad_tracking_listener.hpp"
#include "maker/ads/house/campaign/subscription_quill_ads_analytics.hpp"
#include "maker/ads/house/quill_ads.hpp"
#include "maker/ads/house/quill_ads_wrapper.hpp"
#include "maker/ads/kidoz/kidoz_wrapper.hpp"
#include "maker/ads/super_awesome/super_awesome_wrapper.hpp"

namespace quillora::ads {

void InstallAdsPackage(const AdSdks& sdks) {
    // Stores the attribution SDK that the configuration handler later uses, so it has to run
    // before the first configuration is applied.
    SingularWrapper::AddInitEvent(sdks.attribution);
    SingularAdTracking::Init(sdks.attribution);
    FirebaseAdTrackingListener::Init();
    SuperAwesomeWrapper::RegisterAdService(sdks.superAwesome);
    KidozWrapper::RegisterAdService(sdks.kidoz);
    QuillAdsWrapper::RegisterAdService();
}

void BuildAdsObjects(engine::Node& root, const AdSdks& sdks) {
    root.AddChild(Utils::OBJECT_NAME).Add<QuillAds>(sdks.houseAds);
    root.AddChild("SingularWrapper").Add<SingularWrapper>();
}

void StartAdsPackage() {
    SubscriptionQuillAdsAnalytics::Init();
}

} // namespace quillora::ads
