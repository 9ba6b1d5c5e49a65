#pragma once

/// The names under which the game's analytics events are sent.
namespace lumbrook {

namespace TrackingEvents {
inline constexpr const char* GAMEPLAY = "Gameplay";
inline constexpr const char* MONETIZATION = "Monetization";
} // namespace TrackingEvents

namespace GameplayTrackingCategories {
inline constexpr const char* TUTORIAL_COMPLETE_CATEGORY = "Complete tutorial";
/// Followed by the way into the shop.
inline constexpr const char* CAPSULE_SHOP_CATEGORY_PREFIX = "Shop";
inline constexpr const char* TOY_UNLOCK_CATEGORY = "Unlock toy";
inline constexpr const char* HOUSE_UPGRADE_CATEGORY = "Upgrade house";
inline constexpr const char* AREA_COMPLETE_CATEGORY = "Complete area";
inline constexpr const char* CHARACTER_UNLOCK_CATEGORY = "Unlock character";
inline constexpr const char* CLAW_RESET_CATEGORY = "Reset claw";
inline constexpr const char* CLAW_REWARD_CATEGORY = "Claw reward";
inline constexpr const char* TOTAL_PLAYTIME_CATEGORY = "Total playtime";
} // namespace GameplayTrackingCategories

namespace MonetizationTrackingCategories {
inline constexpr const char* INTERSTITIAL_ADS_CATEGORY = "Interstitial ads";
inline constexpr const char* REWARDED_ADS_CATEGORY = "Rewarded ads";
} // namespace MonetizationTrackingCategories

} // namespace lumbrook
