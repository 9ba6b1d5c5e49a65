/*
 * Opens and closes the window of collected prizes and keeps its cells up to date. The owner drives
 * it through TryToggle and UpdateItemsData. The close button only raises an event, so the window
 * stays open until the owner toggles it.
 */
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

// Half of the window's time, 0.225 of 0.45 seconds, so the fade is done before TryToggle, which
// watches only the window, accepts the next change.
constexpr Seconds FADE_TIME = Inventory::SHOW_ANIMATION_TIME / 2;

bool IsActive(const InventoryItem* cell) {
    return cell->GetNode().IsActiveSelf();
}

} // namespace

Inventory::Inventory(Definition definition) : _parts(std::move(definition)) {
    _parts.baseTransform->SetActive(false);
    _parts.fade->GetNode().SetActive(false);
}

void Inventory::OnActivate() {
    _parts.closeButton->Clicked.Subscribe(_closing, [this] { CloseButtonClicked.Raise(); });
}

void Inventory::OnDeactivate() {
    _closing.Renew();
}

bool Inventory::TryToggle(bool isShown) {
    if (tween::IsTweening(*_parts.baseTransform)) {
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
        // Entry and cell are matched by position and a filled cell takes only the new amount, so a
        // prize must keep its place in the list from call to call.
        if (cell.IsInitialized()) {
            cell.SetAmount(entry.totalAmount);
        } else {
            cell.GetNode().SetActive(true);
            cell.SetData(entry.type, entry.graphicData, entry.totalAmount);
        }
    }
}

void Inventory::Show() {
    badge::Show(*_parts.baseTransform, SHOW_ANIMATION_TIME);
    _parts.content->SetAnchoredY(-_parts.content->Height());
    _parts.fade->GetNode().SetActive(true);
    _parts.fade->SetColor(WHITE_CLEAR);
    tween::Tint(*_parts.fade, _parts.fadeColor, FADE_TIME);
    // Cells are filled from the front, so the first inactive one ends the filled run.
    for (InventoryItem* cell : _parts.items | std::views::take_while(IsActive)) {
        cell->PlayShakeAnimation();
    }
}

void Inventory::Hide() {
    badge::Hide(*_parts.baseTransform, SHOW_ANIMATION_TIME);
    tween::Tint(*_parts.fade, WHITE_CLEAR, FADE_TIME).OnComplete([this] { _parts.fade->GetNode().SetActive(false); });
    for (InventoryItem* cell : _parts.items | std::views::take_while(IsActive)) {
        cell->HideIcons();
    }
}

} // namespace lumbrook::claw
