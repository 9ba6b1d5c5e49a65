/*
 * Puts the claw's deliveries and the party behind one object. Requests go down to the controller
 * concerned, and the events of both come back up through the manager's own, so a listener needs to
 * subscribe only once. The constructor wires the events, but nothing should be played until Init
 * has handed both controllers their services. The manager holds no playing state and asks the
 * controllers each time.
 */
#include "game/hub/toys/sequences/sequence_manager.hpp"

#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/hub/toys/sequences/claw_reward_sequence_controller.hpp"
#include "game/hub/toys/sequences/party_sequence_controller.hpp"

namespace lumbrook::hub {

SequenceManager::SequenceManager(ClawRewardSequenceController& clawRewardSequence,
                                 PartySequenceController& partySequence)
    : _clawRewardSequence(clawRewardSequence), _partySequence(partySequence) {
    // Both controllers share a base class, so one loop can wire them. A further controller has to
    // join this array, or its start and end will not reach the manager's listeners.
    for (SequenceControllerBase* controller :
         std::array<SequenceControllerBase*, 2>{&clawRewardSequence, &partySequence}) {
        controller->SequenceStarted.Subscribe(this, [this](CelebrationArea& area, bool isUIHidden) {
            CelebrationSequenceStarted.Raise(area, isUIHidden);
        });
        // For a party this arrives while IsAnySequencePlaying is still true, because the ball has
        // yet to leave. Listeners should not take the event as a sign that a new sequence can
        // start without cutting one off.
        controller->SequenceEnded.Subscribe(this, [this](CelebrationArea& area, bool isUIShown, bool isInputEnabled) {
            CelebrationSequenceEnded.Raise(area, isUIShown, isInputEnabled);
        });
    }
    // Only the claw's controller has this event, so it is wired outside the loop.
    clawRewardSequence.RewardSpawnStarting.Subscribe(this, [this] { ClawRewardSpawnStarting.Raise(); });
}

void SequenceManager::Init(IRenderersHolder& charRenderers, IDecorationSpawner& decorationSpawner,
                           IHouseController& house, HubAreaEffectManager& fxManager, IHubBarsManager& barsManager,
                           CameraMove& camera, WorldFade& worldFade, const FoodItemsData& foodItemsData,
                           HubSoundtrackData soundtrackData, float giftPositionX) {
    // Both controllers get the same world fade and effects manager. The soundtrack is moved, since
    // only the party uses it.
    _clawRewardSequence.Init(barsManager, fxManager, house, camera, worldFade, foodItemsData, giftPositionX);
    _partySequence.Init(charRenderers, decorationSpawner, fxManager, worldFade, std::move(soundtrackData));
}

bool SequenceManager::IsAnySequencePlaying() const {
    return _clawRewardSequence.IsSequencePlaying() || _partySequence.IsSequencePlaying();
}

bool SequenceManager::TryPlaceClawGift(RewardContainerType type, std::function<void(bool)> onSequenceComplete) {
    return _clawRewardSequence.TryPlaceClawGift(type, std::move(onSequenceComplete));
}

bool SequenceManager::TryPlaceShopBag(std::function<void(bool)> onSequenceComplete) {
    return _clawRewardSequence.TryPlaceShopBag(std::move(onSequenceComplete));
}

// There is no check for a sequence in progress. A second call in mid-party stops the first, whose
// callback is then dropped, so a caller that minds should ask IsAnySequencePlaying beforehand.
void SequenceManager::PlayPartySequence(std::function<void()> onSequenceCompleted) {
    _partySequence.StartSequence(std::move(onSequenceCompleted));
}

} // namespace lumbrook::hub
