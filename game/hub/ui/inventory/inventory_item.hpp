#pragma once

#include "engine/core/event.hpp"
#include "game/foundation/ui/buttons/base_ui_button.hpp"
#include "game/foundation/ui/item_graphic.hpp"
#include "game/hub/ui/collection/collection_element_base.hpp"
#include "game/hub/ui/inventory/sorted_item.hpp"

#include <string>

namespace engine::ui {
class Text;
}

namespace lumbrook::hub {

/// The press of an inventory cell. The cells pop in from nothing, which must not become its rest scale.
class InventoryItemButton final : public BaseUIButton {
public:
    void OnCreate() override {
        BaseUIButton::OnCreate();
        SetRestScale(engine::Vec3(1));
    }
};

/// How many the inventory holds of one kind of capsule or one food.
class InventoryItemData {
public:
    InventoryItemData(std::string name, int amount, ItemGraphicData graphicData, SortedItem itemType)
        : name(std::move(name)), amount(amount), graphicData(std::move(graphicData)), itemType(itemType) {}

    /// The enumeration name of the capsule kind or of the food.
    const std::string& Name() const { return name; }
    int Amount() const { return amount; }
    const ItemGraphicData& GraphicData() const { return graphicData; }
    SortedItem ItemType() const { return itemType; }

    void SetAmount(int amount) { this->amount = amount; }

private:
    std::string name;
    int amount;
    ItemGraphicData graphicData;
    SortedItem itemType;
};

/// One cell of the inventory.
class InventoryItem final : public CollectionElementBase {
public:
    static constexpr int AMOUNT_LIMIT = 99;

    engine::Event<SortedItem> Clicked;

    InventoryItem(ItemGraphic& graphic, engine::ui::Text& amountLabel, InventoryItemButton& button);

    void SetData(const ItemGraphicData& graphicData, int amount, SortedItem itemType);

    SortedItem ItemType() const { return itemType; }

private:
    ItemGraphic& graphic;
    engine::ui::Text& amountLabel;
    InventoryItemButton& button;
    SortedItem itemType = SortedItem::Capsules;
};

} // namespace lumbrook::hub
