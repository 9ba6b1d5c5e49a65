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
        /// The window itself, inactive while closed.
        engine::Node* baseTransform = nullptr;
        BaseUIButton* closeButton = nullptr;
        /// What scrolls, hanging from its top.
        engine::ui::RectTransform* content = nullptr;
        std::vector<InventoryItem*> items{};
        engine::ui::Image* fade = nullptr;
        engine::Color fadeColor{};
    };

    static constexpr engine::Seconds SHOW_ANIMATION_TIME = 0.45f;
    static constexpr engine::Color WHITE_CLEAR{1, 1, 1, 0};

    engine::Event<> CloseButtonClicked;

    /// It starts closed.
    explicit Inventory(Definition definition);

    void OnActivate() override;
    void OnDeactivate() override;

    /// Refused while it is opening or closing.
    bool TryToggle(bool isShown);
    void UpdateItemsData(std::span<const InventoryItemData> entries);

private:
    void Show();
    void Hide();

    Definition _parts;
    /// The close button, heard while active.
    engine::Lifetime _closing;
};

} // namespace lumbrook::claw
