/*
 * Plays a character's animations by type and puts together the skins it wears. Play and queue
 * calls end in two private helpers, which look up the type's row for its track and animation name.
 * Food, items and party clothes get their skin names from CharacterSkinsConfig and meet in
 * ApplyCustomSkin. A changed skin shows only after SetSkin or UpdateSkinCache has handed it to the
 * renderer, and both also reset the pose.
 */
#include "game/hub/characters/animation/char_spine_animator.hpp"

#include "game/foundation/shared/character_skins_config.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr const char* MIRRORED_SUFFIX = "Mirrored";

} // namespace

TrackEntry CharSpineAnimator::PlayAnimation(CharAnimations type, int /*track*/, bool loop) {
    return PlayOnOwnTrack(type, loop, "");
}

TrackEntry CharSpineAnimator::QueueAnimation(CharAnimations type, int /*track*/, bool loop, Seconds delay) {
    return QueueOnOwnTrack(type, loop, delay, "");
}

TrackEntry CharSpineAnimator::PlayMirrored(CharAnimations type) {
    return PlayOnOwnTrack(type, false, MIRRORED_SUFFIX);
}

TrackEntry CharSpineAnimator::QueueMirrored(CharAnimations type) {
    return QueueOnOwnTrack(type, false, 0, MIRRORED_SUFFIX);
}

// Gives an empty TrackEntry when the table has no row for the type or the rig lacks the animation,
// as a blob's may. Only the unsuffixed animation is looked for, not its mirrored twin.
TrackEntry CharSpineAnimator::PlayOnOwnTrack(CharAnimations type, bool loop, std::string_view suffix) {
    const CharSpineAnimationData* data = GetAnimationData(type);
    return data && GetAnimation(type)
               ? Tracks().Play(TrackNumber(data->Track()), data->AnimationReference() + std::string(suffix), loop)
               : TrackEntry();
}

TrackEntry CharSpineAnimator::QueueOnOwnTrack(CharAnimations type, bool loop, Seconds delay, std::string_view suffix) {
    const CharSpineAnimationData* data = GetAnimationData(type);
    return data && GetAnimation(type) ? Tracks().Queue(TrackNumber(data->Track()),
                                                       data->AnimationReference() + std::string(suffix), loop, delay)
                                      : TrackEntry();
}

// Talking and hearts play on tracks of their own and go on.
void CharSpineAnimator::FadeOutBody(Seconds mixDuration) {
    SetEmptyAnimation(CharAnimationTracks::Full, mixDuration);
    SetEmptyAnimation(CharAnimationTracks::Movement, mixDuration);
}

void CharSpineAnimator::SetInitialSkin(PombleType type) {
    if (!_initialSkin) {
        const std::string name = CharacterSkinsConfig::GetSkinName(type);
        _initialSkin = Skin{.name = INITIAL_SKIN_NAME + name};
        _initialSkin->Add(SpineRenderer().GetRig().FindSkin(name));
    }
    SetSkin(*_initialSkin);
}

void CharSpineAnimator::SetCustomSkin(const std::string& skinName) {
    // Emptied and filled again, the skin keeps the name of its first extra: after "A" and then "B"
    // it is still "CustomSkin_A". WornSkin needs only that the renderer's copy has the same name.
    if (_customSkin) {
        _customSkin->Clear();
    } else {
        _customSkin = Skin{.name = CUSTOM_SKIN_NAME + skinName};
    }
    _customSkin->Add(_initialSkin ? &*_initialSkin : nullptr).Add(SpineRenderer().GetRig().FindSkin(skinName));
    SetSkin(*_customSkin);
}

void CharSpineAnimator::AddCustomSkin(const std::string& skinName) {
    if (!_customSkin) {
        Log::Error("Unable to add custom skin {} on non-existant custom skin base!", skinName);
        return;
    }
    _customSkin->Add(SpineRenderer().GetRig().FindSkin(skinName));
    UpdateSkinCache();
}

void CharSpineAnimator::ApplyCustomSkin(const std::string& skinName, bool isAddedOnBase) {
    if (isAddedOnBase) {
        AddCustomSkin(skinName);
    } else {
        SetCustomSkin(skinName);
    }
}

void CharSpineAnimator::SetFoodSkin(FoodTypes type, bool isAddedOnBase) {
    ApplyCustomSkin(CharacterSkinsConfig::GetFoodSkinName(type), isAddedOnBase);
}

void CharSpineAnimator::SetItemSkin(ItemTypes type, bool isAddedOnBase) {
    ApplyCustomSkin(CharacterSkinsConfig::GetItemSkinName(type), isAddedOnBase);
}

void CharSpineAnimator::SetPartyClothSkin(CharPartyCloth cloth, bool isAddedOnBase) {
    ApplyCustomSkin(CharacterSkinsConfig::GetPartyClothSkinName(cloth), isAddedOnBase);
}

void CharSpineAnimator::SetSkin(const Skin& skin) {
    SpineRenderer().SetSkin(skin);
    ResetSpine();
}

void CharSpineAnimator::UpdateSkinCache() {
    if (const Skin* worn = WornSkin()) {
        SpineRenderer().SetSkin(*worn);
    }
    ResetSpine();
}

// Compares names, because the renderer's copy has another address than the skins kept here. The
// two prefixes keep the initial and the custom skin apart even for the same skin name.
const Skin* CharSpineAnimator::WornSkin() const {
    const std::string& worn = SpineRenderer().GetSkin().name;
    for (const std::optional<Skin>* own : {&_initialSkin, &_customSkin}) {
        if (*own && (*own)->name == worn) {
            return &**own;
        }
    }
    return nullptr;
}

void CharSpineAnimator::SetTintAmount(float amount) {
    TryFillMaterialOverrides();
    SpineRenderer().SetSolidFill(*_materialOverrides, amount);
}

void CharSpineAnimator::TryFillMaterialOverrides() {
    // The renderer's own paint is the copy: other characters that share the rig keep their colours.
    if (!_materialOverrides) {
        _materialOverrides = _material.fillColor;
    }
}

void CharSpineAnimator::ClearMaterialsAndTextures() {
    // The renderer has to go back to the true colours while the override is still there to pass
    // on; without a tint so far there is nothing to undo.
    if (_materialOverrides) {
        SpineRenderer().SetSolidFill(*_materialOverrides, 0);
    }
    _materialOverrides.reset();
    _initialSkin.reset();
    if (_customSkin) {
        _customSkin->Clear();
    }
}

} // namespace lumbrook::hub
