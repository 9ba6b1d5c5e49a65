#pragma once

#include "game/claw/items/item_kind.hpp"

namespace lumbrook::claw {

/// Brings the claw that it shows into play when it is won big. It glows.
class PowerUp final : public ItemOfKind<ClawType> {
public:
    PowerUp(const ItemTemplate& itemTemplate, engine::SpriteRenderer& spriteRenderer,
            engine::SpriteRenderer& glowRenderer)
        : ItemOfKind(itemTemplate, &spriteRenderer), glowRenderer(glowRenderer) {}

    void SetSortingOrder(int layerId) override {
        ItemOfKind::SetSortingOrder(layerId);
        glowRenderer.SetSortingLayer(layerId);
    }

    ClawType GetClawType() const { return KindOfItem(); }

private:
    engine::SpriteRenderer& glowRenderer;
};

} // namespace lumbrook::claw
