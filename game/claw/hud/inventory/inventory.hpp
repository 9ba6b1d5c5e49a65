#pragma once

#include "game/claw/items/collected_item_data.hpp"

#include <span>

namespace lumbrook {
class BaseUIButton;
}

namespace lumbrook::claw {

class InventoryItem;

/// The window that lists this visit's prizes.
class Inventory final : public engine::Component {
public:
    struct Definition {
        engine::Node* window = nullptr;
        BaseUIButton* closeButton = nullptr;
        /// What scrolls, hanging from its top.
        engine::ui::RectTransform* content = nullptr;
        std::vector<InventoryItem*> items{};
        engine::ui::Image* fade = nullptr;
        engine::Color fadeColor{};
    };

    engine::Event<> CloseButtonClicked;

    /// It starts closed.
    explicit Inventory(Definition definition);

    /// Refused while it is opening or closing.
    bool TryToggle(bool isShown);
    void UpdateItemsData(std::span<const InventoryItemData> entries);

private:
    void Show();
    void Hide();

    Definition _parts;
};

} // namespace lumbrook::claw
