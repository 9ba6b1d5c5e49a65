/*
 * Fills a claw skin from JSON by way of a record of plain sprite names, each of which is then
 * turned into a sprite.
 */
#include "game/foundation/animation/claw/claw_skin_data.hpp"

#include "engine/storage/record.hpp"

#include <string>

namespace lumbrook {
namespace {

struct ClawSkinNames {
    HubAreaType type = HubAreaType::Home;
    std::string pipeSprite;
    std::vector<std::string> clawSprites;

    ENGINE_RECORD(type, pipeSprite, clawSprites)
};

} // namespace

bool ClawSkinData::FromJson(const engine::Json& json) {
    ClawSkinNames names{.type = type};
    // The result only reports the read: the fields below are overwritten whether or not it is
    // true.
    const bool fits = engine::FromJson(json, names);
    type = names.type;
    pipeSprite = engine::Sprite(names.pipeSprite);
    clawSprites.assign(names.clawSprites.begin(), names.clawSprites.end());
    return fits;
}

ClawSkinData ResourcesLoader::LoadClawSkinData(HubAreaType area) {
    return engine::LoadContent<ClawSkinData>(fmt::format("{}{}ClawSkinData.json", CLAWS_LOAD_PATH, area));
}

} // namespace lumbrook
