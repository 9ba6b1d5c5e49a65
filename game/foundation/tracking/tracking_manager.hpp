#pragma once

#include "game/foundation/shared/enums.hpp"

#include <string_view>

namespace lumbrook {

ENGINE_ENUM(RewardedAdPlacement, GetCoins, GetEnergy, GetMaterials, SkipTime);
ENGINE_ENUM(ForcedAdPlacement, ClawMinigameEnd, HubEnd, MapEnd);

/// The game's analytics events, one function for each moment that is reported.
class TrackingManager {
public:
    static void TrackTutorialComplete(std::string_view tutorialName);
    /// Lists what is in the shop bag. Nothing is sent when no coins were spent.
    static void TryTrackCapsuleShopPurchase(int coinsSpent);
    static void TrackToyUnlock(ToyType toy);
    static void TrackHouseUpgrade(HubAreaType area, int slotId);
    /// Then the coin balance at that moment.
    static void TrackAreaComplete(HubAreaType area);
    static void TrackAreaCompleteBalance(HubAreaType area);

    /// A character kind seen for the first time at a stage, from a merge or else from a hatch.
    static void TrackCharacterUnlock(PombleType type, CharType charType, bool merge);
    /// Call these two before the new character is counted.
    static void TryTrackNewAdult(PombleType type);
    static void TryTrackNewBlob(PombleType type, bool merged);

    /// Call it after the refill is counted; then the count is reported as well.
    static void TrackClawRefill(HubAreaType area);
    static void TrackClawRefills(HubAreaType area);
    static void TrackClawRewards(HubAreaType area);

    /// Each play-time group is sent once per install.
    static void TryTrackPlaytimeMilestone();
    /// Sends the event unless one of that name, category and action was sent before on this install.
    static void TryTrackEventOnce(std::string_view event, std::string_view category, std::string_view action,
                                  std::string_view label, int value);
    static void TrackRewardedAd(RewardedAdPlacement placement);
    static void TrackForcedAd(ForcedAdPlacement placement);
    /// The page view of the scene that is being left.
    static void TrackPreviousScene(Scene scene);
};

} // namespace lumbrook
