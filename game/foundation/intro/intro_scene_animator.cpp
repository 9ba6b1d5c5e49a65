/*
 * Dresses the title characters and moves the scene's parts. It has no update of its own:
 * IntroSceneManager calls for the clothes once and for ManualUpdate each frame.
 */
#include "game/foundation/intro/intro_scene_animator.hpp"

#include "engine/scene/node.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "game/foundation/animation/smooth_movement_component.hpp"
#include "game/foundation/shared/character_skins_config.hpp"
#include "game/foundation/utils/collection_extensions.hpp"

namespace lumbrook {

using namespace engine;

void IntroSceneAnimator::SetCustomSkin(SkeletonRenderer& skeleton, const std::string& skinName) {
    Skin skin{.name = "CustomSkin_" + skinName};
    // The order of the two Adds matters: the named skin comes second so that it lies over the skin
    // already worn.
    skeleton.SetSkin(skin.Add(&skeleton.GetSkin()).Add(skeleton.GetRig().FindSkin(skinName)));
    skeleton.SetToSetupPose();
}

void IntroSceneAnimator::SetPartySkinsForPombles() const {
    const std::vector<CharPartyCloth>& clothes = ValuesOf<CharPartyCloth>();
    // The list must not be empty. Its last entry stands in for the character before the first, so
    // the first character never gets that one.
    CharPartyCloth cloth = clothes.back();
    for (SkeletonRenderer* character : _parts.skeletonGraphics) {
        cloth = CollectionExtensions::GetRandomItemFromList(clothes, cloth);
        SetCustomSkin(*character, CharacterSkinsConfig::GetPartyClothSkinName(cloth));
    }
}

void IntroSceneAnimator::ManualUpdate() const {
    for (const SmoothMovementComponent* movement : _parts.smoothMovementComponents) {
        movement->ManualUpdate();
    }
    const float scale =
        1 + static_cast<float>(std::sin(Time::Now() * _parts.logoScaleSpeed)) * _parts.logoScaleAmplitude;
    // This replaces the logo node's scale instead of multiplying it, so a scale given to the node
    // elsewhere would be lost.
    _parts.logoTransform->SetLocalScale({scale, scale, 1});
}

} // namespace lumbrook
