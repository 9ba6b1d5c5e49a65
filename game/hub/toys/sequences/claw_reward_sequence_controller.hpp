#pragma once

#include "game/hub/toys/rewards/reward_container_type.hpp"
#include "game/hub/toys/sequences/sequence_controller_base.hpp"

namespace lumbrook {
class IEffectsManager;
}

namespace lumbrook::hub {

class ClawController;
class ClawRewardBox;
class ClawRewardContainerBase;
class ClawShopBag;

/// Has the hub's claw bring the prize box or the shop bag down to its node's height and depth, and empties it there.
class ClawRewardSequenceController final : public SequenceControllerBase {
public:
    static constexpr float CAMERA_OFFSET_Y = -2.4F;
    static constexpr float CAMERA_ZOOM = 1.5F;
    static constexpr int FADE_SORTING_ORDER = 3;
    static constexpr engine::Seconds GIFT_PLACE_SEQUENCE_DELAY = 5;

    using Completion = std::function<void(bool)>;

    struct Parts {
        ClawController& claw;
        ClawRewardBox& giftBox;
        ClawShopBag& shopBag;
    };

    engine::Event<> RewardSpawnStarting;

    ClawRewardSequenceController(hub::CelebrationArea& celebrationArea, const Parts& parts);

    void OnActivate() override;
    void OnDeactivate() override;
    /// All but the place must outlive it.
    void Init(IHubBarsManager& barsManager, HubAreaEffectManager& fxManager, IHouseController& house,
              CameraMove& camera, hub::WorldFade& worldFade, const FoodItemsData& foodItemsData, float giftPositionX);
    bool IsSequencePlaying() const override { return _sequenceType.has_value() || _giftPlaceSequence.IsRunning(); }
    bool TryPlaceClawGift(RewardContainerType type, Completion onComplete);
    bool TryPlaceShopBag(Completion onComplete);

private:
    bool IsPlayingClawGiftSequence() const { return _sequenceType == RewardContainerType::ClawGift; }
    bool TryPlaceGift(ClawRewardContainerBase& container, Completion onComplete, bool enableDelay);
    void OnContainerLanded(ClawRewardContainerBase& container, Completion onComplete, bool enableDelay);
    /// Waits for a tap on the box, or not at all, and then lets the prizes out.
    void PlayGiftPlaceSequence(ClawRewardContainerBase& container, Completion onComplete, bool enableDelay);
    engine::Routine GiftRoutine(ClawRewardContainerBase* container, Completion onComplete);
    void ReturnToNormalView(ClawRewardContainerBase& container);
    void SkipGiftPlaceSequenceDelay();

    Parts _parts;
    CameraMove* camera = nullptr;
    IEffectsManager* fxManager = nullptr;
    /// Where containers are set down, across.
    float giftPositionX = 0;
    /// From the landing on; only then does a tap on the box count.
    bool _isReceivingItems = false;
    engine::Seconds _giftPlaceSequenceTimer = 0;
    std::optional<RewardContainerType> _sequenceType;
    engine::RoutineHandle _giftPlaceSequence;
};

} // namespace lumbrook::hub
