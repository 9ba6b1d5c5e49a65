#pragma once

#include "engine/skeleton/skeleton_renderer.hpp"
#include "game/claw/items/item_kind.hpp"

namespace lumbrook::claw {

/// An egg of one kind of Pomble, drawn with its rig in the skin of its area.
class Capsule final : public ItemOfKind<PombleType> {
public:
    Capsule(const ItemTemplate& itemTemplate, ItemGraphicData graphicData, engine::SkeletonRenderer& meshRenderer)
        : ItemOfKind(itemTemplate, std::move(graphicData), nullptr), meshRenderer(meshRenderer) {}

    void SetSortingOrder(int layerId) override { meshRenderer.SetSortingLayer(layerId); }

    PombleType GetPombleType() const { return KindOfItem(); }

private:
    engine::SkeletonRenderer& meshRenderer;
};

} // namespace lumbrook::claw
