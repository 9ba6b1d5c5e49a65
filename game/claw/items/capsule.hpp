#pragma once

#include "engine/skeleton/skeleton_renderer.hpp"
#include "game/claw/items/item_kind.hpp"
#include "game/foundation/shared/character_skins_config.hpp"

namespace lumbrook::claw {

/// An egg of one kind of Pomble, drawn with its rig in the skin of its area.
class Capsule final : public ItemOfKind<PombleType> {
public:
    Capsule(const ItemTemplate& itemTemplate, engine::SkeletonRenderer& meshRenderer)
        : ItemOfKind(itemTemplate, nullptr), meshRenderer(meshRenderer) {}

    /// The skin of its kind in the area it is drawn for, worked out once.
    const ItemGraphicData& GraphicData() const override {
        if (!graphicData) {
            graphicData.emplace(CharacterSkinsConfig::GetSkinName(GetPombleType(), AreaOverride()));
        }
        return *graphicData;
    }

    void SetSortingOrder(int layerId) override { meshRenderer.SetSortingLayer(layerId); }

    PombleType GetPombleType() const { return KindOfItem(); }

private:
    engine::SkeletonRenderer& meshRenderer;
};

} // namespace lumbrook::claw
