#include "game/hub/ui/shop/shop_goods_buttons.hpp"

#include "engine/core/log.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/shared/character_skins_config.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr std::string_view ACTIVE_CAPSULE_ANIMATION = "Idle02";

} // namespace

ShopGoodsButton::ShopGoodsButton(const Definition& definition)
    : _parts(definition), _priceColor(definition.priceLabel.GetColor()) {
    PressedDown.Subscribe(this, [this] {
        if (Interactable()) {
            OnClick.Raise();
        }
    });
}

void ShopGoodsButton::Offer(ItemGraphicData look, int price) {
    _price = price;
    _parts.graphic.SetGraphic(std::move(look));
    _parts.priceLabel.SetText(std::to_string(price));
}

Color ShopGoodsButton::AffordableTint(bool isAffordable) const {
    const ui::ButtonColors& shades = EngineButton().Colors();
    return isAffordable ? shades.normal : shades.disabled;
}

// The price keeps its own colour under the tint.
void ShopGoodsButton::Tint(Color tint) const {
    _parts.graphic.Graphic().SetColor(tint);
    _parts.coinImage.SetColor(tint);
    _parts.priceLabelImage.SetColor(tint);
    _parts.priceLabel.SetColor(_priceColor * tint);
}

void ShopCapsuleButton::Init(lumbrook::PombleType type, int price) {
    _pombleType = type;
    Offer(ItemGraphicData(CharacterSkinsConfig::GetSkinName(type, HubAreaType::Home)), price);
}

void ShopCapsuleButton::SetState(ShopCapsuleState state) {
    if (state > ShopCapsuleState::Disabled) {
        Log::Error("Unexpected button state: {}", static_cast<int>(state));
        return;
    }
    if (std::exchange(_state, state) == state) {
        return;
    }
    if (state == ShopCapsuleState::Disabled) {
        GetNode().SetActive(false);
        return;
    }
    SkeletonRenderer& capsule = _parts.graphic.SkeletonGraphic();
    if (IsActive()) {
        capsule.Tracks().Play(0, ACTIVE_CAPSULE_ANIMATION, true);
    } else {
        capsule.Tracks().Clear(0);
        capsule.SetToSetupPose();
    }
    SetInteractable(IsAvailable());
    Tint(IsAvailable() ? AffordableTint(IsActive()) : _unavailableCapsuleColor);
    _parts.priceLabelImage.GetNode().SetActive(IsAvailable());
    _unavailableMark.SetActive(!IsAvailable());
    GetNode().SetActive(true);
}

void ShopFoodButton::Init(FoodTypes food, Sprite sprite, int price) {
    _foodType = food;
    Offer(ItemGraphicData(std::move(sprite)), price);
}

void ShopFoodButton::SetState(ShopFoodState state) {
    if (state > ShopFoodState::Disabled) {
        Log::Error("Unexpected button state: {}", static_cast<int>(state));
        return;
    }
    if (std::exchange(_state, state) == state) {
        return;
    }
    GetNode().SetActive(state != ShopFoodState::Disabled);
    if (state != ShopFoodState::Disabled) {
        Tint(AffordableTint(state == ShopFoodState::Active));
    }
}

} // namespace lumbrook::hub
