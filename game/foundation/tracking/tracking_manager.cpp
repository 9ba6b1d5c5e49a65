/*
 * Turns moments of the game into analytics events. Many methods only put together a category and
 * an action and leave the label and value to TrackWithPlaytime or TrackWithCoins; the others call
 * QuillPulse with labels of their own. Balances, counts and the current area are read from the
 * saved data at the time of the call, so calling before or after a change decides what is
 * reported. TryTrackEventOnce alone keeps a record of what it has sent, and the play-time
 * milestones rely on it.
 */
#include "game/foundation/tracking/tracking_manager.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/temp_data_manager.hpp"
#include "game/foundation/tracking/tracking_categories.hpp"
#include "game/foundation/tracking/tracking_helper.hpp"
#include "maker/base/analytics/quill_pulse.hpp"

#include <algorithm>

namespace lumbrook {
namespace {

using namespace TrackingHelper;
using namespace TrackingEvents;
using namespace GameplayTrackingCategories;
using namespace MonetizationTrackingCategories;
using engine::ToString;
using quillora::QuillPulse;

// The label is the group and the value the whole seconds: 700.5 seconds of play give "00:11:00"
// and 700.
void TrackWithPlaytime(const std::string& category, const std::string& action) {
    QuillPulse::TrackEvent(GAMEPLAY, category, action, GetPlaytimeGroup(), GetFixedTotalPlaytime());
}

// The same split for the balance: 1234 coins give the label "1200" and the value 1234.
void TrackWithCoins(const std::string& category, const std::string& action) {
    QuillPulse::TrackEvent(GAMEPLAY, category, action, GetCoinGroup(), PlayerData().Coins());
}

/// " Bubbles2 Clover1": each kind with its count, in order of first appearance.
template <class Kind>
std::string Tally(const std::vector<Kind>& items) {
    engine::OrderedMap<Kind, int> counts;
    for (const Kind item : items) {
        ++counts[item];
    }
    std::string text;
    for (const auto& [kind, count] : counts) {
        // The space comes before each entry, so two tallies can be joined as they are, and an
        // empty list gives an empty text.
        text += fmt::format(" {}{}", kind, count);
    }
    return text;
}

} // namespace

void TrackingManager::TrackTutorialComplete(std::string_view tutorialName) {
    TrackWithPlaytime(TUTORIAL_COMPLETE_CATEGORY, fmt::format("{} {}", tutorialName, PlayerData().CurrentArea()));
}

void TrackingManager::TryTrackCapsuleShopPurchase(int coinsSpent) {
    if (coinsSpent == 0) {
        return;
    }
    // Only the capsules lose their leading space: a bag of food alone keeps it.
    const std::string bag = Tally(RewardsData().ShopBagCapsules()).erase(0, 1) + Tally(RewardsData().ShopBagFood());
    // Here the label is the exact balance, not its group, and the value is the amount spent.
    QuillPulse::TrackEvent(
        GAMEPLAY, fmt::format("{}{}", CAPSULE_SHOP_CATEGORY_PREFIX, TempDataManager::Instance().CapsuleShopOpenType),
        bag, std::to_string(PlayerData().Coins()), coinsSpent);
}

void TrackingManager::TrackToyUnlock(ToyType toy) {
    TrackWithPlaytime(TOY_UNLOCK_CATEGORY, ToString(toy));
}

void TrackingManager::TrackHouseUpgrade(HubAreaType area, int slotId) {
    TrackWithPlaytime(HOUSE_UPGRADE_CATEGORY, fmt::format("{} Slots {}", area, slotId));
}

void TrackingManager::TrackAreaComplete(HubAreaType area) {
    TrackWithPlaytime(AREA_COMPLETE_CATEGORY, ToString(area));
    TrackAreaCompleteBalance(area);
}

void TrackingManager::TrackAreaCompleteBalance(HubAreaType area) {
    // The suffix keeps this action apart from the play-time event that TrackAreaComplete sends in
    // the same category.
    TrackWithCoins(AREA_COMPLETE_CATEGORY, ToString(area) + "CompleteBalance");
}

void TrackingManager::TrackCharacterUnlock(PombleType type, CharType charType, bool merge) {
    TrackWithPlaytime(CHARACTER_UNLOCK_CATEGORY, fmt::format("{} {} {}", type, charType, merge ? "Merge" : "Hatch"));
}

void TrackingManager::TryTrackNewAdult(PombleType type) {
    // Any adult already counted means the kind is known, so counting the new one first would
    // suppress its event.
    if (CharsData().AdultCount(type) == 0) {
        TrackCharacterUnlock(type, CharType::Adult, true);
    }
}

void TrackingManager::TryTrackNewBlob(PombleType type, bool merged) {
    const CharsSavedDataManagerBase& chars = CharsData();
    const auto end = chars.Blobs().end();
    // The search compares only the kind, the first half of each pair. Taking `entry + 1` as the
    // next kind needs Blobs() to list the kinds in merge order; a kind that is last or not listed
    // has no next one and counts as not passed.
    const auto entry = std::ranges::find(chars.Blobs(), type, &std::pair<PombleType, int>::first);
    // An adult of the next kind shows that this one has been here before and was merged away.
    const bool wasPassed = entry != end && entry + 1 != end && chars.AdultCount((entry + 1)->first) != 0;
    // Zero counts alone do not prove a first time: with no blob or adult of this kind but two
    // adults of the next, nothing is sent.
    if (chars.BlobCount(type) == 0 && chars.AdultCount(type) == 0 && !wasPassed) {
        TrackCharacterUnlock(type, CharType::Blob, merged);
    }
}

void TrackingManager::TrackClawRefill(HubAreaType area) {
    TrackWithPlaytime(CLAW_RESET_CATEGORY, ToString(area));
    // The category and action go out a second time, now labelled with the refill count in place of
    // the play-time group.
    TrackClawRefills(area);
}

void TrackingManager::TrackClawRefills(HubAreaType area) {
    const int refills = SavedDataManager::Instance().SpecificHubDataManager(area).ClawMinigameRefills();
    QuillPulse::TrackEvent(GAMEPLAY, CLAW_RESET_CATEGORY, ToString(area), std::to_string(refills),
                           GetFixedTotalPlaytime());
}

void TrackingManager::TrackClawRewards(HubAreaType area) {
    TrackWithCoins(CLAW_REWARD_CATEGORY, ToString(area));
}

void TrackingManager::TryTrackPlaytimeMilestone() {
    // The play-time group is the action and thus part of the saved key, which makes every group an
    // event of its own. The coin group is only the label, so a changed balance does not send a
    // group again.
    TryTrackEventOnce(GAMEPLAY, TOTAL_PLAYTIME_CATEGORY, GetPlaytimeGroup(), GetCoinGroup(), 0);
}

void TrackingManager::TryTrackEventOnce(std::string_view event, std::string_view category, std::string_view action,
                                        std::string_view label, int value) {
    TrackingDataManager& flags = SavedDataManager::Instance().TrackingDataManager();
    const std::string key = SavedEventKey(event, category, action);
    if (!flags.IsEventTracked(key)) {
        QuillPulse::TrackEvent(std::string(event), std::string(category), std::string(action), std::string(label),
                               value);
        // Marked only after the event has been handed over, so if that throws, the next call tries
        // again.
        flags.SetEventAsTracked(key);
    }
}

void TrackingManager::TrackRewardedAd(RewardedAdPlacement placement) {
    QuillPulse::TrackEvent(MONETIZATION, REWARDED_ADS_CATEGORY, ToString(placement), GetPlaytimeGroup());
}

void TrackingManager::TrackForcedAd(ForcedAdPlacement placement) {
    QuillPulse::TrackEvent(MONETIZATION, INTERSTITIAL_ADS_CATEGORY,
                           fmt::format("{} {}", placement, PlayerData().CurrentArea()), GetPlaytimeGroup());
}

void TrackingManager::TrackPreviousScene(Scene scene) {
    // For the claw minigame the label includes the current area, so a change of area has to come
    // after this call.
    QuillPulse::TrackPageView(GetSceneTrackingLabel(scene));
}

} // namespace lumbrook
