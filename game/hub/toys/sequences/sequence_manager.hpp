#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "game/hub/toys/rewards/reward_container_type.hpp"
#include "game/hub/toys/sequences/i_sequence_manager.hpp"
#include "game/hub/toys/sequences/sequence_services.hpp"

namespace lumbrook::hub {

class CelebrationArea;
class ClawRewardSequenceController;
class PartySequenceController;

/// The hub root's one handle on the scripted sequences: the claw's deliveries and the disco party.
class SequenceManager final : public engine::Component, public ISequenceManager {
public:
    /// With whether to hide the UI.
    engine::Event<CelebrationArea&, bool> CelebrationSequenceStarted;
    /// With whether to show the UI, and whether to enable input.
    engine::Event<CelebrationArea&, bool, bool> CelebrationSequenceEnded;
    /// The prize box is about to open.
    engine::Event<> ClawRewardSpawnStarting;

    SequenceManager(ClawRewardSequenceController& clawRewardSequence, PartySequenceController& partySequence);

    /// All but the soundtrack and the place must outlive it. `giftPositionX` is where the claw sets containers down.
    void Init(IRenderersHolder& charRenderers, IDecorationSpawner& decorationSpawner, IHouseController& house,
              HubAreaEffectManager& fxManager, IHubBarsManager& barsManager, CameraMove& camera, WorldFade& worldFade,
              const FoodItemsData& foodItemsData, HubSoundtrackData soundtrackData, float giftPositionX);
    bool IsAnySequencePlaying() const override;

    /// The callback always gets false, and at once if there is nothing to deliver. The result is also false when the
    /// delivery has to wait for the claw.
    bool TryPlaceClawGift(RewardContainerType type, std::function<void(bool)> onSequenceComplete);
    /// False, with the callback run at once, if the bag is empty.
    bool TryPlaceShopBag(std::function<void(bool)> onSequenceComplete);
    void PlayPartySequence(std::function<void()> onSequenceCompleted);

private:
    ClawRewardSequenceController& _clawRewardSequence;
    PartySequenceController& _partySequence;
};

} // namespace lumbrook::hub
