/*
 * Pops a hint bubble up at a point, holds it and shrinks it away again, with scale tweens on one
 * node. Each new tween kills the one before it, so showing and hiding can interrupt each other.
 */
#include "game/hub/ui/collection/collection_hint.hpp"

#include "engine/scene/node.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/shared/character_skins_config.hpp"

namespace lumbrook::hub {

using namespace engine;

CollectionHint::CollectionHint(std::vector<SkeletonRenderer*> pombleGraphics)
    : pombleGraphics(std::move(pombleGraphics)) {
    GetNode().SetActive(false);
}

void CollectionHint::Show(Vec3 position, PombleType pombleType) {
    this->position = position;
    Node& node = GetNode();
    node.SetPosition(position);
    node.SetActive(true);
    isHiding = false;
    for (SkeletonRenderer* graphic : pombleGraphics) {
        graphic->SetSkin(CharacterSkinsConfig::GetSkinName(pombleType));
        graphic->SetSlotsToSetupPose();
    }
    tween::Kill(node);
    node.SetLocalScale(0);
    // Left alone, a hint lasts 0.45 s growing, 2 s waiting and 0.225 s shrinking.
    tween::Scale(node, 1, SHOW_ANIMATION_TIME).SetEase(Ease::OutBack).OnComplete([this] { Hide(DISPLAY_TIME); });
}

// The flag is set when the tween starts, not when it is scheduled, so a call with delay 0 can
// replace a pending hide. Once shrinking, or inactive, further calls do nothing.
void CollectionHint::Hide(Seconds delay) {
    if (!GetNode().IsActiveSelf() || isHiding) {
        return;
    }
    tween::Kill(GetNode());
    tween::Scale(GetNode(), 0, SHOW_ANIMATION_TIME / 2)
        .SetEase(Ease::InBack)
        .SetDelay(delay)
        .OnStart([this] { isHiding = true; })
        .OnComplete([this] {
            isHiding = false;
            GetNode().SetActive(false);
        });
}

} // namespace lumbrook::hub
