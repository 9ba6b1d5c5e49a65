#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/foundation/ui/buttons/base_ui_button.hpp"
#include "game/foundation/ui/item_graphic.hpp"

#include <optional>

namespace engine::ui {
class Text;
}

namespace lumbrook::hub {

/// A good on the shop's shelf with its price tag. It is bought on touch-down, and one that is too dear still reports
/// the touch.
class ShopGoodsButton : public BaseUIButton {
public:
    struct Definition {
        ItemGraphic& graphic;
        engine::ui::Image& priceLabelImage;
        engine::ui::Image& coinImage;
        engine::ui::Text& priceLabel;
    };

    engine::Event<> OnClick;

    explicit ShopGoodsButton(const Definition& definition);

    int Price() const { return _price; }
    const ItemGraphicData& Look() const { return _parts.graphic.Data(); }

protected:
    void Offer(ItemGraphicData look, int price);
    /// The button's normal colour, or its disabled one for a good that is too dear.
    engine::Color AffordableTint(bool isAffordable) const;
    /// Over the good, its coin and its price tag.
    void Tint(engine::Color tint) const;

    Definition _parts;

private:
    int _price = 0;
    engine::Color _priceColor;
};

/// Affordable; too dear; a kind without an adult yet; no kind at all.
enum class ShopCapsuleState { Active, Inactive, Unavailable, Disabled };

/// A capsule. It wobbles while it can be bought, and is a dark shape under a lock until its kind has had an adult.
class ShopCapsuleButton final : public ShopGoodsButton {
public:
    ShopCapsuleButton(const Definition& definition, engine::Node& unavailableMark,
                      engine::Color unavailableCapsuleColor)
        : ShopGoodsButton(definition), _unavailableMark(unavailableMark),
          _unavailableCapsuleColor(unavailableCapsuleColor) {}

    void Init(lumbrook::PombleType type, int price);
    void SetState(ShopCapsuleState state);

    /// None on a button that sells nothing.
    std::optional<lumbrook::PombleType> PombleType() const { return _pombleType; }
    bool IsActive() const { return _state == ShopCapsuleState::Active; }
    bool IsAvailable() const { return IsActive() || _state == ShopCapsuleState::Inactive; }

private:
    engine::Node& _unavailableMark;
    engine::Color _unavailableCapsuleColor;
    std::optional<lumbrook::PombleType> _pombleType;
    std::optional<ShopCapsuleState> _state;
};

/// Affordable; too dear; sells nothing.
enum class ShopFoodState { Active, Inactive, Disabled };

/// A food. Too dear, it still takes the touch, so that the shop can offer coins.
class ShopFoodButton final : public ShopGoodsButton {
public:
    using ShopGoodsButton::ShopGoodsButton;

    void Init(FoodTypes food, engine::Sprite sprite, int price);
    void SetState(ShopFoodState state);
    void UpdateButtonState(int coins) { SetState(coins < Price() ? ShopFoodState::Inactive : ShopFoodState::Active); }

    FoodTypes FoodType() const { return _foodType; }

private:
    FoodTypes _foodType{};
    std::optional<ShopFoodState> _state;
};

} // namespace lumbrook::hub
