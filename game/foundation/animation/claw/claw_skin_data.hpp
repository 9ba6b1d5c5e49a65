#pragma once

#include "engine/render/sprite.hpp"
#include "game/foundation/shared/enums.hpp"

#include <vector>

namespace lumbrook {

/// The look of the basic claw in one area.
struct ClawSkinData {
    const engine::Sprite& PipeSprite() const { return pipeSprite; }
    const std::vector<engine::Sprite>& ClawSprites() const { return clawSprites; }

    HubAreaType type = HubAreaType::Home;
    engine::Sprite pipeSprite;
    /// The left arm from the top down, the right arm, the head.
    std::vector<engine::Sprite> clawSprites;
};

namespace ResourcesLoader {

inline ClawSkinData LoadClawSkinData(HubAreaType area) {
    const auto part = [area](const char* name) { return engine::Sprite(fmt::format("claw_skins/{}_{}", area, name)); };
    return {area,
            part("pipe"),
            {part("upper"), part("middle"), part("lower"), part("upper"), part("middle"), part("lower"), part("head")}};
}

} // namespace ResourcesLoader
} // namespace lumbrook
