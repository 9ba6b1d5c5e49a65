#pragma once

#include "engine/render/sprite.hpp"
#include "engine/storage/json.hpp"
#include "game/foundation/shared/enums.hpp"

#include <string_view>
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

    /// The sprites are named in the file.
    bool FromJson(const engine::Json& json);
};

/// Finds the resources that every scene shares, by their path under the content folder.
class ResourcesLoader {
public:
    static constexpr std::string_view SHARED_RESOURCES = "Shared/";
    static constexpr std::string_view CLAWS_LOAD_PATH = "Shared/Claws/";
    static_assert(CLAWS_LOAD_PATH.starts_with(SHARED_RESOURCES));

    /// Throws if the area has no such file.
    static ClawSkinData LoadClawSkinData(HubAreaType area);
};

} // namespace lumbrook
