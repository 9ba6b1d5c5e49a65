/*
 * Drives the machine's looks: the idle loop, the click reaction and the round of goods in its
 * window. `Init` starts the item routine and the pop-in together, and a flag drops touches until
 * the pop-in ends. The routine keeps hiding the current picture, choosing another and showing it,
 * while the idle and the clicks run on tracks of their own. The pictures are tracked by address,
 * which holds because `_itemSprites` does not change after construction.
 */
#include "game/hub/world/props/vending_machine_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/effects/effects_manager.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

using Animations = VendingMachineAnimations;

constexpr int IDLE_TRACK = 0;
constexpr int ITEM_TRACK = 1;
constexpr int CLICK_TRACK = 2;

} // namespace

VendingMachineController::VendingMachineController(const Definition& definition)
    : InteractableWorldObject(definition.object), _animator(definition.animator), _itemSprites(definition.itemSprites) {
}

void VendingMachineController::Init(IEffectsManager& fxManager) {
    Node& node = GetNode();
    _isInitializing = true;
    node.SetActive(true);
    // A repeated `Init` would otherwise leave two routines working the item track and
    // `_shownItems` at once.
    _itemsDisplayRoutine.Stop();
    _itemsDisplayRoutine = StartRoutine(DisplayItems());

    fxManager.PlayEffect(EffectType::StarExplosion01, node.Position() + Vec3(0, FX_POSITION_Y_OFFSET, 0));
    tween::Kill(node);
    node.SetLocalScale(0);
    // `OutBack` overshoots full size and settles back to it. Touches count again only from this
    // completion on, 0.45 seconds after the start.
    tween::Scale(node, 1.0F, APPEAR_ANIMATION_TIME).SetEase(Ease::OutBack).OnComplete([this] {
        PlayIdleAnimation();
        _isInitializing = false;
    });
}

void VendingMachineController::ToggleActiveIdleAnimation(bool isActive) {
    // `std::exchange` stores the new state and returns the old one, so a call that changes nothing
    // does not restart the loop.
    if (std::exchange(_isPlayingActiveIdle, isActive) != isActive) {
        _animator.ClearTrackAndResetPose(IDLE_TRACK);
        PlayIdleAnimation();
    }
}

void VendingMachineController::PlayIdleAnimation() {
    if (_isPlayingActiveIdle) {
        _animator.PlayAnimation(Animations::IdleActive01, IDLE_TRACK, true);
    } else {
        // The pick is made once per call and then loops; it is not drawn again for each turn of
        // the loop.
        _animator.PlayAnimation(Random::Value() > 0.5F ? Animations::Idle01 : Animations::Idle02, IDLE_TRACK, true);
    }
}

void VendingMachineController::OnTouchStart() {
    if (!_isInitializing) {
        InteractableWorldObject::OnTouchStart();
    }
}

void VendingMachineController::OnTouchEnd() {
    if (!_isInitializing) {
        InteractableWorldObject::OnTouchEnd();
    }
}

void VendingMachineController::PlayScaleUpAnimation() {
    InteractableWorldObject::PlayScaleUpAnimation();
    _animator.PlayAnimation(Random::Chance(0.5F) ? Animations::OnClick01 : Animations::OnClick02, CLICK_TRACK);
}

Routine VendingMachineController::DisplayItems() {
    // The wait covers the whole hiding animation and 0.1 seconds more, so the picture is swapped
    // after the old one has gone.
    const Seconds hideTime = _animator.GetAnimationDuration(Animations::ItemHide) + ITEM_HIDE_ANIMATION_DELAY;
    // With no goods the routine ends at once, and the window keeps its present look.
    while (!_itemSprites.empty()) {
        _animator.PlayAnimation(Animations::ItemHide, ITEM_TRACK).SetMixDuration(0);
        co_await WaitSeconds(hideTime);
        // Clearing a full round keeps `unseen` from being empty at the pick. With three goods, the
        // fourth showing clears the list and may draw any of the three, even the one just shown.
        if (_shownItems.size() >= _itemSprites.size()) {
            _shownItems.clear();
        }
        // Each showing draws one of the pictures that this round has not shown yet.
        std::vector<const Sprite*> unseen;
        for (const Sprite& sprite : _itemSprites) {
            if (std::ranges::find(_shownItems, &sprite) == _shownItems.end()) {
                unseen.push_back(&sprite);
            }
        }
        const Sprite& item = *Random::Pick(unseen);
        _shownItems.push_back(&item);
        ShowItem(item);
        _animator.PlayAnimation(Animations::ItemAppear, ITEM_TRACK).SetMixDuration(0);
        co_await WaitSeconds(ITEM_SHOWCASE_DURATION);
    }
}

void VendingMachineController::ShowItem(const Sprite& item) {
    SkeletonRenderer& skeleton = _animator.SpineRenderer();
    // Made once, from the skin that the renderer wears at the first showing; later showings change
    // just the picture in it.
    if (!_customSkin) {
        _customSkin = Skin{.name = std::string(CUSTOM_SKIN_NAME)};
        _customSkin->Add(&skeleton.GetSkin());
    }
    skeleton.SetSkin(*_customSkin);
    skeleton.ReplacePicture(ITEM_SLOT_NAME, item);
    // Makes the slots take their attachments from the skin and picture just set.
    skeleton.SetSlotsToSetupPose();
}

} // namespace lumbrook::hub
