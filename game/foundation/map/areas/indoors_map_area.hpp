/*
 * Adds to the common tile an outside view whose opacity follows the camera's distance, recomputed
 * on each `UpdateOnDrag`.
 */
#pragma once

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "game/foundation/map/areas/map_area_base.hpp"

namespace lumbrook::map {

/// A tile under a roof, whose front wall fades away as the camera comes to it.
class IndoorsMapArea final : public MapAreaBase {
public:
    IndoorsMapArea(Definition definition, engine::SpriteRenderer& outsideView)
        : MapAreaBase(std::move(definition)), _outsideViewRenderer(outsideView) {}

    void Init(const MapAreaData& data, const IMergeProgressData& progress) override {
        MapAreaBase::Init(data, progress);
        _ease = engine::Ease::InQuart;
    }

    void UpdateOnDrag(float cameraX, float cameraHalfWidth) override {
        const float distance = std::abs(GetNode().Position().x - cameraX);
        // 0 with the camera centred on the tile, 1 from the limit outwards. With a half width of
        // 9.6 and a distance of 4.8 this is 0.5, which the quartic ease turns into an alpha of
        // 0.5^4 = 0.0625, so the wall is nearly gone by halfway.
        const float away = engine::Clamp01(distance / std::min(cameraHalfWidth, MAX_FADE_DISTANCE));
        _outsideViewRenderer.SetAlpha(engine::Evaluate(_ease, away));
    }

private:
    static constexpr float MAX_FADE_DISTANCE = 10.2f;

    engine::SpriteRenderer& _outsideViewRenderer;
    engine::Ease _ease = engine::Ease::InQuart;
};

} // namespace lumbrook::map
