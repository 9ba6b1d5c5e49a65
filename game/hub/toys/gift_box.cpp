/*
 * Runs the idle motion of a wrapped toy until it is opened. `Init` starts two endless tweens, a
 * pulse on the box and a swing on the tag, and `Open` has to kill both. From then on `_isOpened`
 * blocks the touch scaling, so the end of a scale-down can't restart the pulse.
 */
#include "game/hub/toys/gift_box.hpp"

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/text/world_text.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/effects/gift_box/gift_box_visual.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/tracking/tracking_manager.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float SCALE_ON_TOUCH = 1.1F;

void SwingForever(Tween tween) {
    tween.SetEase(Ease::InOutSine).SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

} // namespace

void GiftBox::Init(ToyType toy, int price, GiftBoxVisualPattern pattern, bool isInWater) {
    _type = toy;
    _price = price;
    // Set before `UpdatePriceTagVisuals`, which reads it to decide whether the tag needs a water
    // level.
    _isCustomMaterialApplied = isInWater;
    _parts.amountDisplay.SetText(std::to_string(_price));
    _parts.skeleton.ApplyPattern(std::move(pattern));
    _parts.skeleton.SetMaterialOverrides(isInWater);
    UpdatePriceTagVisuals();
    PlayIdlePulse();
    SwingForever(tween::Rotate(_parts.priceTagPivot, PRICE_TAG_ROTATION, IDLE_ANIMATION_DURATION)
                     .SetDelay(PRICE_TAG_ANIMATION_DELAY));
}

// Having exactly the price is enough: with a price of 50, 50 materials show green and 49 red. The
// colour is worked out at the time of the call, so a changed balance needs another call.
void GiftBox::UpdatePriceTagVisuals() {
    const PriceTagVisual& visual = PlayerData().Materials() < _price ? redTagVisual : greenTagVisual;
    _parts.priceTagRend.SetSprite(visual.sprite);
    _parts.priceText.SetOutline(visual.outline);
    if (_isCustomMaterialApplied) {
        _parts.priceTagRend.SetWaterLevel(GetNode().Position().y);
    }
}

void GiftBox::Open() {
    tween::Kill(ScalableTransform());
    tween::Kill(_parts.priceTagPivot);
    ToggleInteractableCollider(false);
    _parts.priceTagPivot.Parent()->SetActive(false);
    _parts.skeleton.PlayUnboxAnimation(false);
    _isOpened = true;
    TrackingManager::TrackToyUnlock(_type);
}

float GiftBox::ScaleOnTouch() const {
    return SCALE_ON_TOUCH;
}

void GiftBox::PlayScaleUpAnimation() {
    if (!_isOpened) {
        GiftBoxBase::PlayScaleUpAnimation();
    }
}

void GiftBox::PlayScaleDownAnimation() {
    if (!_isOpened) {
        GiftBoxBase::PlayScaleDownAnimation();
    }
}

void GiftBox::OnScaleDownAnimationComplete() {
    if (!_isOpened) {
        GiftBoxBase::OnScaleDownAnimationComplete();
        PlayIdlePulse();
    }
}

void GiftBox::PlayIdlePulse() {
    // Starts from 1 so that the yoyo swings between 1 and 1.025, whatever scale the last touch
    // left.
    ScalableTransform().SetLocalScale(1);
    SwingForever(tween::Scale(ScalableTransform(), IDLE_ANIMATION_SCALE, IDLE_ANIMATION_DURATION));
}

} // namespace lumbrook::hub
