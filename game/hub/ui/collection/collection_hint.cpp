#include "game/hub/ui/collection/collection_hint.hpp"

#include "engine/scene/node.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/shared/character_skins_config.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds SHOW_ANIMATION_TIME = 0.45F;
constexpr Seconds DISPLAY_TIME = 2;

} // namespace

CollectionHint::CollectionHint(std::vector<SkeletonRenderer*> pombleGraphics)
    : _pombleGraphics(std::move(pombleGraphics)) {
    GetNode().SetActive(false);
}

void CollectionHint::Show(Vec3 position, PombleType pombleType) {
    Node& node = GetNode();
    node.SetPosition(position);
    node.SetActive(true);
    _isHiding = false;
    for (SkeletonRenderer* graphic : _pombleGraphics) {
        graphic->SetSkin(CharacterSkinsConfig::GetSkinName(pombleType));
    }
    tween::Kill(node);
    node.SetLocalScale(0);
    tween::Scale(node, 1, SHOW_ANIMATION_TIME).SetEase(Ease::OutBack).OnComplete([this] { Hide(DISPLAY_TIME); });
}

void CollectionHint::Hide(Seconds delay) {
    if (!GetNode().IsActiveSelf() || _isHiding) {
        return;
    }
    tween::Kill(GetNode());
    tween::Scale(GetNode(), 0, SHOW_ANIMATION_TIME / 2)
        .SetEase(Ease::InBack)
        .SetDelay(delay)
        .OnStart([this] { _isHiding = true; })
        .OnComplete([this] {
            _isHiding = false;
            GetNode().SetActive(false);
        });
}

} // namespace lumbrook::hub
