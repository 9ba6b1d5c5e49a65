#include "game/foundation/effects/shadow.hpp"

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/node.hpp"

#include <algorithm>

namespace lumbrook {

using namespace engine;

Shadow::Shadow(const Definition& definition)
    : _definition(definition),
      _shadowRend(GetNode().Add<SpriteRenderer>(Sprite("effects/ground_shadow"), definition.sortingOrder)) {
    GetNode().SetEuler({90, 0, 0});
    SetShadowActive(false);
}

void Shadow::SetShadowActive(bool active) {
    _activeShadow = active;
    _shadowRend.SetEnabled(active);
}

void Shadow::OnLateUpdate() {
    if (!_activeShadow || !_definition.followObject) {
        return;
    }
    // Objects are lifted along the tilt of the view, so the place beneath one lies as much nearer as it is high.
    const Vec3 object = _definition.followObject->Position();
    GetNode().SetPosition(Vec3(object.x, 0, object.z - object.y) + _definition.followOffset);

    const float nearness = 1 - std::min(object.y, _definition.maxHeigth) / _definition.maxHeigth;
    GetNode().SetLocalScale(Vec3(Lerp(_definition.minScale, _definition.maxScale, nearness), 1));
    _shadowRend.SetAlpha(nearness);
}

} // namespace lumbrook
