/*
 * Directs the placing and emptying of the prize box or the shop bag. A TryPlace method checks the
 * saved contents, records the kind in _sequenceType and hands the container to the claw. The
 * claw's start notice shows the container, and its landing notice starts GiftRoutine, which waits,
 * has the container emptied and reports completion. The shared steps consult _sequenceType to tell
 * the box from the bag, so it has to stay set until the routine ends. Init must run before either
 * TryPlace method.
 */
#include "game/hub/toys/sequences/claw_reward_sequence_controller.hpp"

#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/hub/toys/rewards/claw_reward_box.hpp"
#include "game/hub/toys/rewards/claw_shop_bag.hpp"
#include "game/hub/world/props/claw_controller.hpp"
#include "game/hub/world/stage/camera_move.hpp"
#include "game/hub/world/stage/world_fade.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Vec3 CLAW_OFFSET{0, 0, 0.1F};
constexpr Vec3 IMPACT_OFFSET{0, 0.5F, 0};

} // namespace

ClawRewardSequenceController::ClawRewardSequenceController(hub::CelebrationArea& celebrationArea, const Parts& parts)
    : SequenceControllerBase(celebrationArea), _parts(parts) {}

void ClawRewardSequenceController::OnActivate() {
    // Paired with OnDeactivate, so taps reach this controller only between the two calls.
    _parts.giftBox.BoxClicked.Subscribe(this, &ClawRewardSequenceController::SkipGiftPlaceSequenceDelay);
}

void ClawRewardSequenceController::OnDeactivate() {
    _parts.giftBox.BoxClicked.Unsubscribe(this);
}

void ClawRewardSequenceController::Init(IHubBarsManager& barsManager, HubAreaEffectManager& fxManager,
                                        IHouseController& house, CameraMove& camera, hub::WorldFade& worldFade,
                                        const FoodItemsData& foodItemsData, float giftPositionX) {
    InitializeArea();
    this->camera = &camera;
    this->fxManager = &fxManager;
    SetWorldFade(worldFade);
    _parts.giftBox.GetNode().SetActive(false);
    _parts.shopBag.GetNode().SetActive(false);
    _parts.giftBox.Init(barsManager, fxManager, house, foodItemsData);
    _parts.shopBag.Init(barsManager, fxManager, house, foodItemsData);
    _parts.claw.Init();
    this->giftPositionX = giftPositionX;
}

/// The type is there for the callers' sake: it is always the prize box that comes.
bool ClawRewardSequenceController::TryPlaceClawGift(RewardContainerType /*type*/, Completion onComplete) {
    if (RewardsData().IsClawRewardsBoxEmpty()) {
        // The completion receives false here and also after a full delivery, so its argument
        // cannot tell the two apart; the return value can.
        CallOnce(onComplete, false);
        return false;
    }
    camera->Zoom(CAMERA_ZOOM, CAMERA_OFFSET_Y);
    WorldFade().ShowExcept({&_parts.claw, &_parts.giftBox}).SetColoringMode(ColoringType::Fill).PlayAlphaAnimation();
    // Has to be set before the claw is asked, because the start notice reads it through
    // IsPlayingClawGiftSequence.
    _sequenceType = RewardContainerType::ClawGift;
    return TryPlaceGift(_parts.giftBox, std::move(onComplete), true);
}

bool ClawRewardSequenceController::TryPlaceShopBag(Completion onComplete) {
    if (RewardsData().IsShopBagEmpty()) {
        CallOnce(onComplete, false);
        return false;
    }
    _sequenceType = RewardContainerType::ShopBag;
    TryPlaceGift(_parts.shopBag, std::move(onComplete), false);
    return true;
}

bool ClawRewardSequenceController::TryPlaceGift(ClawRewardContainerBase& container, Completion onComplete,
                                                bool enableDelay) {
    // Keeps a tap during the descent from counting.
    _isReceivingItems = false;
    const auto started = [this, &container](Node&) {
        OnSequenceStartedEvent(IsPlayingClawGiftSequence());
        container.Show(FADE_SORTING_ORDER);
    };
    const auto landed = [this, &container, onComplete = std::move(onComplete), enableDelay](Node&) {
        OnContainerLanded(container, onComplete, enableDelay);
    };
    const Vec3 here = GetNode().Position();
    return _parts.claw.TryUseClawBase(ClawActionInfo(ClawActionType::Place, container.GetNode(),
                                                     {giftPositionX, here.y, here.z}, CLAW_OFFSET, started, {}, landed),
                                      FADE_SORTING_ORDER);
}

void ClawRewardSequenceController::OnContainerLanded(ClawRewardContainerBase& container, Completion onComplete,
                                                     bool enableDelay) {
    for (const EffectType effect : {EffectType::Impact, EffectType::ImpactSmoke}) {
        fxManager->PlayEffect(effect, container.GetNode().Position() + IMPACT_OFFSET);
    }
    container.PlaceOnGround();
    PlayGiftPlaceSequence(container, std::move(onComplete), enableDelay);
}

void ClawRewardSequenceController::PlayGiftPlaceSequence(ClawRewardContainerBase& container, Completion onComplete,
                                                         bool enableDelay) {
    // An earlier routine would share the timer and the flags with the new one, so it is stopped
    // before they are set.
    _giftPlaceSequence.Stop();
    _isReceivingItems = true;
    // The timer counts up to 5 s. The box starts at 0 and waits; the bag starts at the limit, so
    // the wait loop in GiftRoutine does not run at all.
    _giftPlaceSequenceTimer = enableDelay ? 0 : GIFT_PLACE_SEQUENCE_DELAY;
    _giftPlaceSequence = StartRoutine(GiftRoutine(&container, std::move(onComplete)));
}

// The completion is taken by value because the routine outlives the call that started it; a
// reference could dangle after the first wait.
Routine ClawRewardSequenceController::GiftRoutine(ClawRewardContainerBase* container, Completion onComplete) {
    while (_giftPlaceSequenceTimer < GIFT_PLACE_SEQUENCE_DELAY) {
        _giftPlaceSequenceTimer += Time::Delta();
        co_await NextFrame();
    }
    if (IsPlayingClawGiftSequence()) {
        RewardSpawnStarting.Raise();
    }
    const std::function<void()> onOpened = [this, container] { ReturnToNormalView(*container); };
    // The delivery runs inside this controller's routine because it ends by deactivating the
    // container's own node.
    co_await container->GetItemsSpawnSubroutine(onOpened);

    OnSequenceEndedEvent(IsPlayingClawGiftSequence(), false);
    // The state is cleared before the completion is called. A completion that places the next
    // container right away then finds no sequence playing, and its new state is not wiped
    // afterwards.
    _giftPlaceSequence = {};
    _isReceivingItems = false;
    _sequenceType.reset();
    CallOnce(onComplete, false);
}

void ClawRewardSequenceController::ReturnToNormalView(ClawRewardContainerBase& container) {
    // The bag is placed without zoom or fade, so there is nothing to undo for it.
    if (IsPlayingClawGiftSequence()) {
        camera->Zoom(1, 0);
        WorldFade().Hide();
        container.ChangeSortingOrder(FADE_SORTING_ORDER);
    }
}

void ClawRewardSequenceController::SkipGiftPlaceSequenceDelay() {
    if (_isReceivingItems) {
        // A tap does not resume the routine directly. It moves the timer to its limit, so a tap
        // after 2 s ends the wait at the loop's next check instead of 3 s later. Once the hand-out
        // has begun, it changes nothing.
        _giftPlaceSequenceTimer = GIFT_PLACE_SEQUENCE_DELAY;
    }
}

} // namespace lumbrook::hub
