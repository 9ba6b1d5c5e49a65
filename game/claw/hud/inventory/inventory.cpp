#include "game/claw/hud/inventory/inventory.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/graphics/image.hpp"
#include "game/claw/hud/badge.hpp"
#include "game/claw/hud/inventory/inventory_item.hpp"
#include "game/foundation/ui/buttons/base_ui_button.hpp"

#include <ranges>

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr Seconds FADE_TIME = badge::SHOW_TIME / 2;
constexpr Color WHITE_CLEAR{1, 1, 1, 0};

bool IsActive(const InventoryItem* cell) {
    return cell->GetNode().IsActiveSelf();
}

} // namespace

Inventory::Inventory(Definition definition) : _parts(std::move(definition)) {
    _parts.window->SetActive(false);
    _parts.fade->GetNode().SetActive(false);
    _parts.closeButton->Clicked.Subscribe(this, [this] { CloseButtonClicked.Raise(); });
}

bool Inventory::TryToggle(bool isShown) {
    if (tween::IsTweening(*_parts.window)) {
        return false;
    }
    isShown ? Show() : Hide();
    return true;
}

void Inventory::UpdateItemsData(std::span<const InventoryItemData> entries) {
    for (std::size_t index = 0; const InventoryItemData& entry : entries) {
        if (index >= _parts.items.size()) {
            Log::Error("Index was out of items data bounds!");
            return;
        }
        InventoryItem& cell = *_parts.items[index++];
        if (cell.IsInitialized()) {
            cell.SetAmount(entry.totalAmount);
        } else {
            cell.GetNode().SetActive(true);
            cell.SetData(entry.type, entry.graphicData, entry.totalAmount);
        }
    }
}

void Inventory::Show() {
    badge::Show(*_parts.window);
    _parts.content->SetAnchoredY(-_parts.content->Height());
    _parts.fade->GetNode().SetActive(true);
    _parts.fade->SetColor(WHITE_CLEAR);
    tween::Tint(*_parts.fade, _parts.fadeColor, FADE_TIME);
    for (InventoryItem* cell : _parts.items | std::views::take_while(IsActive)) {
        cell->PlayShakeAnimation();
    }
}

void Inventory::Hide() {
    badge::Hide(*_parts.window, badge::SHOW_TIME);
    tween::Tint(*_parts.fade, WHITE_CLEAR, FADE_TIME).OnComplete([this] { _parts.fade->GetNode().SetActive(false); });
    for (InventoryItem* cell : _parts.items | std::views::take_while(IsActive)) {
        cell->HideIcons();
    }
}

} // namespace lumbrook::claw
