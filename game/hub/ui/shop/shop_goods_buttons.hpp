#pragma once

#include "engine/render/sprite.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/foundation/ui/buttons/base_ui_button.hpp"

#include <optional>

#include <string>

namespace engine {
class Renderer;
class SkeletonRenderer;
} // namespace engine

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace lumbrook::hub {

/// A good on the shop's shelf with its price tag. It is bought on touch-down, and one that is too dear still reports
/// the touch.
class ShopGoodsButton : public BaseUIButton {
public:
    struct PriceTag {
        engine::ui::Image& coinImage;
        engine::ui::Image& priceLabelImage;
        engine::ui::Text& priceLabel;
    };

    explicit ShopGoodsButton(const PriceTag& tag);

    int Price() const { return price; }

protected:
    /// Takes the price and starts answering touches.
    void Offer(int price);
    /// Raises the button's own click, with its good and price.
    virtual void OnPressed() = 0;
    /// Over the good, its coin and its price tag. The price keeps its own colour under the tint.
    void Tint(engine::Color tint, engine::Renderer& graphic) const;

    engine::ui::Image& coinImage;
    engine::ui::Image& priceLabelImage;
    engine::ui::Text& priceLabel;

private:
    int price = 0;
    engine::Color priceColor;
};

/// Affordable; too dear; a kind without an adult yet; no kind at all.
enum class ShopCapsuleState { Active, Inactive, Unavailable, Disabled };

/// A capsule. It wobbles while it can be bought, and is a dark shape under a lock until its kind has had an adult.
class ShopCapsuleButton final : public ShopGoodsButton {
public:
    struct Definition {
        PriceTag tag;
        engine::Node& unavailableMark;
        engine::Color unavailableCapsuleColor;
        engine::SkeletonRenderer& capsuleGraphic;
        std::string activeCapsuleAnimation;
    };

    explicit ShopCapsuleButton(Definition definition);

    void Init(lumbrook::PombleType pombleType, int price);
    void SetState(ShopCapsuleState state);

    /// The kind and its price.
    engine::Event<lumbrook::PombleType, int> OnClick;

    lumbrook::PombleType PombleType() const { return pombleType; }
    bool IsAvailable() const { return IsActive() || state == ShopCapsuleState::Inactive; }
    bool IsActive() const { return state == ShopCapsuleState::Active; }

private:
    void OnPressed() override { OnClick.Raise(pombleType, Price()); }

    engine::Node& unavailableMark;
    engine::Color unavailableCapsuleColor;
    engine::SkeletonRenderer& capsuleGraphic;
    std::string activeCapsuleAnimation;
    lumbrook::PombleType pombleType{};
    std::optional<ShopCapsuleState> state;
};

/// Affordable; too dear; sells nothing.
enum class ShopFoodState { Active, Inactive, Disabled };

/// A food. Too dear, it still takes the touch, so that the shop can offer coins.
class ShopFoodButton final : public ShopGoodsButton {
public:
    ShopFoodButton(const PriceTag& tag, engine::ui::Image& foodGraphic)
        : ShopGoodsButton(tag), foodGraphic(foodGraphic) {}

    void Init(FoodTypes foodType, engine::Sprite sprite, int price);
    void SetState(ShopFoodState state);
    void UpdateButtonState(int coins) { SetState(coins < Price() ? ShopFoodState::Inactive : ShopFoodState::Active); }

    /// The food and its price.
    engine::Event<FoodTypes, int> OnClick;

    FoodTypes FoodType() const { return foodType; }

private:
    void OnPressed() override { OnClick.Raise(foodType, Price()); }

    engine::ui::Image& foodGraphic;
    FoodTypes foodType{};
    std::optional<ShopFoodState> state;
};

} // namespace lumbrook::hub
