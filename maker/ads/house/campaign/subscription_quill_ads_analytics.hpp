#pragma once

namespace quillora::ads {

/// Follows the house-ads campaign for the games club: each of the club's milestones calls the tracking link of the
/// level that it reaches, every time and with no retry.
class SubscriptionQuillAdsAnalytics {
public:
    /// After the first scene has loaded.
    static void Init();
};

} // namespace quillora::ads
