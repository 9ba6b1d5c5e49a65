/*
 * Fills the unlock card with either a character or a toy. Each handler names the new thing, turns
 * on its graphic, and moves the shared sparkles and glow to suit it. Since both handlers work on
 * the same effects, each sets them afresh on every show and relies on nothing the other left
 * behind. The popup asks IsEnabled first, hides all graphics, then calls ShowGraphic and
 * TitleText.
 */
#include "game/hub/ui/unlock/unlocked_object_handlers.hpp"

#include "engine/scene/node.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/rig.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/graphics/image.hpp"
#include "game/foundation/shared/character_skins_config.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/foundation/shared/merge_progress_data_manager.hpp"
#include "game/foundation/shared/temp_data_manager.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

// With a GRAPHIC_ANIM_TIME of 3.95, the white shape starts to fade after about 1.32 seconds and is
// gone at about 2.19. The card itself begins to grow at 1.1, so the toy is first seen as a
// silhouette.
constexpr Seconds REVEAL_TIME = UnlockedToyHandler::GRAPHIC_ANIM_TIME / 4.5F;
constexpr Seconds REVEAL_DELAY = UnlockedToyHandler::GRAPHIC_ANIM_TIME / 3;

} // namespace

void UnlockedObjectHandlerBase::SetSparklesPositionY(float y) const {
    _effects.sparklesFX.SetAnchoredY(y);
}

void UnlockedObjectHandlerBase::AttachGlowEffectToGraphic(SkeletonRenderer& graphic, std::string bone) const {
    _effects.glowFX.SetTarget(&graphic, std::move(bone));
}

void UnlockedObjectHandlerBase::SetGlowEffectPosition(Vec2 position) const {
    // The target goes first: a bone left over from an earlier character card would pull the glow
    // away from the position set next. The rotation is reset because following a bone may have
    // turned the node.
    _effects.glowFX.SetTarget(nullptr, {});
    _effects.glowFX.GetNode().SetLocalPosition(Vec3(position, 0));
    _effects.glowFX.GetNode().SetLocalEuler({0, 0, 0});
}

UnlockedCharacterHandler::UnlockedCharacterHandler(const UnlockEffects& effects, SkeletonRenderer& blobGraphic,
                                                   SkeletonRenderer& adultGraphic,
                                                   IMergeProgressData& mergeProgressData,
                                                   const CharactersData& charactersData)
    : UnlockedObjectHandlerBase(effects), _blobGraphic(blobGraphic), _adultGraphic(adultGraphic),
      _mergeProgressData(mergeProgressData), _charactersData(charactersData) {
    for (SkeletonRenderer* graphic : {&_blobGraphic, &_adultGraphic}) {
        // A rig without a shadow slot is passed over, so ShowGraphic hides only slots that exist.
        if (graphic->GetRig().FindSlot(SHADOW_SLOT_NAME) != Rig::NONE) {
            hiddenSlots.push_back({graphic, SHADOW_SLOT_NAME});
        }
    }
}

PombleType UnlockedCharacterHandler::NewCharType() const {
    return _mergeProgressData.LatestUnlockedPomble().type;
}

CharProgressState UnlockedCharacterHandler::NewCharProgressType() const {
    return _mergeProgressData.LatestUnlockedPomble().state;
}

bool UnlockedCharacterHandler::IsEnabled() {
    return _mergeProgressData.HasUnlockedNewPombleOrState();
}

std::string UnlockedCharacterHandler::TitleText() const {
    // The type must have an entry in the characters map.
    return _charactersData.CharactersMap().at(NewCharType()).Name();
}

void UnlockedCharacterHandler::ShowGraphic() {
    const PombleType type = NewCharType();
    // Any state other than Blob is shown with the adult figure.
    const bool isBlob = NewCharProgressType() == CharProgressState::Blob;
    SkeletonRenderer& graphic = isBlob ? _blobGraphic : _adultGraphic;
    SetSparklesPositionY(isBlob ? SPARKLES_FX_POS_Y_BLOB : SPARKLES_FX_POS_Y_ADULT);
    AttachGlowEffectToGraphic(graphic, BASE_BONE_NAME);
    graphic.GetNode().SetActive(true);
    graphic.SetSkin(CharacterSkinsConfig::GetSkinName(type));
    // Comes after the skin, so that the pose is set up with the new skin's parts, and before the
    // shadows are hidden, so that the reset cannot bring them back.
    graphic.SetToSetupPose();
    for (const HiddenSlot& hidden : hiddenSlots) {
        hidden.graphic->SetSlotVisible(hidden.slot, false);
    }
}

void UnlockedCharacterHandler::HideGraphic() {
    _blobGraphic.GetNode().SetActive(false);
    _adultGraphic.GetNode().SetActive(false);
}

ToyType UnlockedToyHandler::UnlockedToyType() {
    return TempDataManager::Instance().LatestUnlockedToy;
}

const ToyData& UnlockedToyHandler::UnlockedToy() const {
    // The run's latest toy may have been unlocked in another area.
    const ToyType type = UnlockedToyType();
    const ToyData* found = _toysData.Find(type);
    return found ? *found : ToyDataOf(type);
}

std::string UnlockedToyHandler::TitleText() const {
    return UnlockedToy().Name();
}

void UnlockedToyHandler::ShowGraphic() {
    _toyGraphic.SetSprite(UnlockedToy().Icon());
    _toyGraphicFade.SetSprite(_toyGraphic.GetSprite());
    // A fade left from an earlier toy must stop before the colour is restored, or it would go on
    // thinning the new silhouette.
    tween::Kill(_toyGraphicFade);
    _toyGraphicFade.SetColor(colors::WHITE);
    tween::Fade(_toyGraphicFade, 0, REVEAL_TIME).SetDelay(REVEAL_DELAY).SetEase(Ease::OutSine);

    Node& toy = _toyGraphic.GetNode();
    toy.SetActive(true);
    tween::Kill(toy);
    // A punch cut short leaves the toy out of shape, so the scale returns to 1 before the next
    // one. The punch swings around that scale, at most about 1.16 wide by 0.84 tall on the first
    // squash.
    toy.SetLocalScale(1);
    tween::PunchScale(toy, GRAPHIC_PUNCH_SCALE, GRAPHIC_ANIM_TIME, GRAPHIC_ANIM_VIBRATO, GRAPHIC_ANIM_ELASTICITY)
        .SetEase(Ease::InOutSine);

    SetGlowEffectPosition(GLOW_FX_POSITION);
    SetSparklesPositionY(SPARKLED_FX_POSITION_Y);
}

void UnlockedToyHandler::HideGraphic() {
    _toyGraphic.SetSprite(Sprite());
    // The silhouette is a child of the toy's node and disappears with it.
    _toyGraphic.GetNode().SetActive(false);
}

} // namespace lumbrook::hub
