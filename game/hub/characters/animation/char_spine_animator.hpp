#pragma once

#include "game/foundation/animation/spine_animator_base.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/hub/characters/animation/char_animations.hpp"

#include <optional>

namespace lumbrook::hub {

/// Animates, dresses and tints one character. It sits on the skeleton's node, which is lifted while dragging.
class CharSpineAnimator final : public SpineSkeletonAnimatorBase<CharAnimations> {
public:
    static constexpr engine::Seconds DEFAULT_MIX = 0.2F;

    using SpineAnimatorBase::SpineAnimatorBase;

    /// `track` is ignored by these two: every animation plays on the track that its rig gives it.
    engine::TrackEntry PlayAnimation(CharAnimations type, int track = 0, bool loop = false) override;
    engine::TrackEntry QueueAnimation(CharAnimations type, int track = 0, bool loop = false,
                                      engine::Seconds delay = 0) override;
    engine::TrackEntry PlayLoop(CharAnimations type) { return PlayAnimation(type, 0, true); }
    engine::TrackEntry QueueLoop(CharAnimations type) { return QueueAnimation(type, 0, true); }
    /// The mirror image of an animation that has one key for both sides. The rig has it under the name and "Mirrored".
    engine::TrackEntry PlayMirrored(CharAnimations type);
    engine::TrackEntry QueueMirrored(CharAnimations type);
    void FadeOut(int track) { SetEmptyAnimation(track, DEFAULT_MIX); }
    /// Fades out both the pose and the walk.
    void FadeOutBody(engine::Seconds mixDuration = DEFAULT_MIX);
    void ResetSpine() { SpineRenderer().SetToSetupPose(); }

    /// The kind counts only on the first call, and on the first after `ClearMaterialsAndTextures`.
    void SetInitialSkin(PombleType type);
    // With `isAddedOnBase` the extra joins the custom skin; otherwise it replaces all earlier extras.
    void SetFoodSkin(FoodTypes type, bool isAddedOnBase);
    void SetItemSkin(ItemTypes type, bool isAddedOnBase);
    void SetPartyClothSkin(CharPartyCloth cloth, bool isAddedOnBase);

    /// From the true colours at 0 to a white silhouette at 1.
    void SetTintAmount(float amount);
    /// Forgets the tint and the skins, for the character's next use.
    void ClearMaterialsAndTextures();

private:
    void ApplyCustomSkin(const std::string& skinName, bool isAddedOnBase);
    void SetCustomSkin(const std::string& skinName);
    void AddCustomSkin(const std::string& skinName);
    void SetSkin(const engine::Skin& skin);

    std::optional<engine::Skin> _initialSkin;
    std::optional<engine::Skin> _customSkin;
};

} // namespace lumbrook::hub
