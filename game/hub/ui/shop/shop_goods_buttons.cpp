/*
 * Turns prices and states into what a shelf button shows and how it answers a touch. A button
 * needs its Init before its state is worked out from coins, since the price and the kind are read
 * from it. Each SetState remembers the last state and ignores a repeat, so the shop can refresh
 * its buttons freely.
 */
#include "game/hub/ui/shop/shop_goods_buttons.hpp"

#include "engine/core/log.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/shared/character_skins_config.hpp"

namespace lumbrook::hub {

using namespace engine;

ShopGoodsButton::ShopGoodsButton(const PriceTag& tag)
    : coinImage(tag.coinImage), priceLabelImage(tag.priceLabelImage), priceLabel(tag.priceLabel),
      priceColor(tag.priceLabel.GetColor()) {}

void ShopGoodsButton::Offer(int price) {
    this->price = price;
    PressedDown.Subscribe(this, [this] {
        // Checked at each touch: an Unavailable capsule stays silent, while an Inactive one still
        // reports, which lets the shop point out the missing coins.
        if (Interactable()) {
            OnPressed();
        }
    });
    priceLabel.SetText(std::to_string(price));
}

void ShopGoodsButton::Tint(Color tint, Renderer& graphic) const {
    coinImage.SetColor(tint);
    priceLabelImage.SetColor(tint);
    // Starts from the colour kept at construction, so tints do not pile up: a red factor of 0.86
    // applied twice still gives 0.86, not 0.74.
    priceLabel.SetColor(priceColor * tint);
    graphic.SetColor(tint);
}

ShopCapsuleButton::ShopCapsuleButton(Definition definition)
    : ShopGoodsButton(definition.tag), unavailableMark(definition.unavailableMark),
      unavailableCapsuleColor(definition.unavailableCapsuleColor), capsuleGraphic(definition.capsuleGraphic),
      activeCapsuleAnimation(std::move(definition.activeCapsuleAnimation)) {}

void ShopCapsuleButton::Init(lumbrook::PombleType pombleType, int price) {
    this->pombleType = pombleType;
    Offer(price);
    capsuleGraphic.SetSkin(CharacterSkinsConfig::GetSkinName(pombleType, HubAreaType::Home));
}

void ShopCapsuleButton::SetState(ShopCapsuleState state) {
    // Empty until the first call, so the first state is applied whatever it is. Dropping repeats
    // also keeps the wobble from restarting at every refresh.
    if (this->state == state) {
        return;
    }
    const ui::ButtonColors& shades = EngineButton().Colors();
    Color tint;
    switch (state) {
    case ShopCapsuleState::Active:
        capsuleGraphic.Tracks().Play(0, activeCapsuleAnimation, true);
        tint = shades.normal;
        break;
    case ShopCapsuleState::Inactive:
        capsuleGraphic.Tracks().Clear(0);
        // Puts the capsule back at rest once its track is cleared, instead of leaving it in
        // mid-wobble.
        capsuleGraphic.SetToSetupPose();
        tint = shades.disabled;
        break;
    case ShopCapsuleState::Unavailable:
        capsuleGraphic.Tracks().Clear(0);
        capsuleGraphic.SetToSetupPose();
        tint = unavailableCapsuleColor;
        break;
    case ShopCapsuleState::Disabled:
        // A hidden button needs no tint or lock, but the state is still recorded, as IsAvailable
        // and IsActive read it.
        this->state = state;
        GetNode().SetActive(false);
        return;
    default: Log::Error("Unexpected button state: {}", static_cast<int>(state)); return;
    }
    this->state = state;
    const bool isUnavailable = state == ShopCapsuleState::Unavailable;
    SetInteractable(!isUnavailable);
    Tint(tint, capsuleGraphic);
    priceLabelImage.GetNode().SetActive(!isUnavailable);
    unavailableMark.SetActive(isUnavailable);
    GetNode().SetActive(true);
}

void ShopFoodButton::Init(FoodTypes foodType, Sprite sprite, int price) {
    this->foodType = foodType;
    Offer(price);
    foodGraphic.SetSprite(std::move(sprite));
}

void ShopFoodButton::SetState(ShopFoodState state) {
    if (this->state == state) {
        return;
    }
    const ui::ButtonColors& shades = EngineButton().Colors();
    switch (state) {
    case ShopFoodState::Disabled: GetNode().SetActive(false); break;
    case ShopFoodState::Inactive:
    case ShopFoodState::Active:
        Tint(state == ShopFoodState::Active ? shades.normal : shades.disabled, foodGraphic);
        GetNode().SetActive(true);
        break;
    // An unknown value leaves both the look and the recorded state as they were.
    default: Log::Error("Unexpected button state: {}", static_cast<int>(state)); return;
    }
    this->state = state;
}

} // namespace lumbrook::hub
