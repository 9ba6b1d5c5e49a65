#pragma once

#include "engine/core/color.hpp"
#include "game/foundation/animation/spine_animator_base.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/hub/characters/animation/char_animations.hpp"

#include <optional>

namespace lumbrook::hub {

/// One row of a character's animation table, with the track on which the animation always plays.
struct CharSpineAnimationData final : SpineAnimationData<CharAnimations> {
    CharSpineAnimationData(std::string name, CharAnimations type, std::string animation, CharAnimationTracks track)
        : SpineAnimationData(std::move(name), type, std::move(animation)), track(track) {}
    /// The rigs give each animation its track.
    CharSpineAnimationData(CharAnimations type, const engine::Animation& animation)
        : SpineAnimationData(type, animation),
          track(engine::EnumFromInt<CharAnimationTracks>(animation.track).value_or(CharAnimationTracks::Full)) {}

    CharAnimationTracks Track() const { return track; }

    CharAnimationTracks track;
};

struct CharAnimationsDataHolder final : SpineAnimationsDataHolder<CharSpineAnimationData, CharAnimations> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};

/// Animates, dresses and tints one character. It sits on the skeleton's node, which is lifted while dragging.
///
/// Skins are put together while playing: the kind's own skin, and over it a custom skin of food, held things or party
/// clothes. Both are built when first needed and dropped when the character is used again.
class CharSpineAnimator final
    : public SpineSkeletonAnimatorBase<CharAnimationsDataHolder, CharSpineAnimationData, CharAnimations> {
public:
    static constexpr const char* CUSTOM_SKIN_NAME = "CustomSkin_";
    static constexpr const char* INITIAL_SKIN_NAME = "InitialSkin_";

    static constexpr engine::Seconds DEFAULT_MIX = 0.2F;

    /// How the tint looks: the character's own colours give way to `fillColor` as the tint grows.
    struct Material {
        engine::Color fillColor = engine::colors::WHITE;
    };

    CharSpineAnimator(engine::SkeletonRenderer& skeleton, const Material& material)
        : SpineAnimatorBase(skeleton), _material(material) {}

    /// `track` is ignored by these two: every animation plays on the track that its rig gives it.
    engine::TrackEntry PlayAnimation(CharAnimations type, int track = 0, bool loop = false) override;
    engine::TrackEntry QueueAnimation(CharAnimations type, int track = 0, bool loop = false,
                                      engine::Seconds delay = 0) override;
    engine::TrackEntry PlayLoop(CharAnimations type) { return PlayAnimation(type, 0, true); }
    engine::TrackEntry QueueLoop(CharAnimations type) { return QueueAnimation(type, 0, true); }
    /// The mirror image of an animation that has one key for both sides. The rig has it under the name and "Mirrored".
    engine::TrackEntry PlayMirrored(CharAnimations type);
    engine::TrackEntry QueueMirrored(CharAnimations type);

    using SpineAnimatorBase::ClearTrack;
    using SpineAnimatorBase::ClearTrackAndResetPose;
    using SpineAnimatorBase::SetEmptyAnimation;
    using SpineAnimatorBase::TryGetCurrentTrack;
    void SetEmptyAnimation(CharAnimationTracks track, engine::Seconds mixDuration) {
        SetEmptyAnimation(TrackNumber(track), mixDuration);
    }
    void ClearTrack(CharAnimationTracks track) { ClearTrack(TrackNumber(track)); }
    void ClearTrackAndResetPose(CharAnimationTracks track) { ClearTrackAndResetPose(TrackNumber(track)); }
    bool TryGetCurrentTrack(CharAnimationTracks track, engine::TrackEntry& trackEntry) const {
        return TryGetCurrentTrack(TrackNumber(track), trackEntry);
    }
    void FadeOut(CharAnimationTracks track) { SetEmptyAnimation(track, DEFAULT_MIX); }
    /// Fades out both the pose and the walk.
    void FadeOutBody(engine::Seconds mixDuration = DEFAULT_MIX);
    void ResetSpine() { SpineRenderer().SetToSetupPose(); }

    /// The kind counts only on the first call, and on the first after `ClearMaterialsAndTextures`.
    void SetInitialSkin(PombleType type);
    /// The kind's own skin with one extra over it, in place of any earlier extras.
    void SetCustomSkin(const std::string& skinName);
    /// One more extra over the custom skin. It shows at once if the custom skin is worn, and otherwise with it.
    void AddCustomSkin(const std::string& skinName);
    void ApplyCustomSkin(const std::string& skinName, bool isAddedOnBase);
    void SetFoodSkin(FoodTypes type, bool isAddedOnBase);
    void SetItemSkin(ItemTypes type, bool isAddedOnBase);
    void SetPartyClothSkin(CharPartyCloth cloth, bool isAddedOnBase);
    /// Wears the skin, with every slot back in its setup pose.
    void SetSkin(const engine::Skin& skin);
    /// The skeleton wears a copy of a skin, which has to be taken again once the skin has changed.
    void UpdateSkinCache();

    /// From the true colours at 0 to a silhouette in the material's fill colour at 1.
    void SetTintAmount(float amount);
    /// Gives the renderer a tint of its own, once.
    void TryFillMaterialOverrides();
    /// Forgets the tint and the skins, for the character's next use.
    void ClearMaterialsAndTextures();

    void OnDestroy() override { ClearMaterialsAndTextures(); }

private:
    /// On the track that the row gives, under the row's animation name with `suffix` added.
    engine::TrackEntry PlayOnOwnTrack(CharAnimations type, bool loop, std::string_view suffix);
    engine::TrackEntry QueueOnOwnTrack(CharAnimations type, bool loop, engine::Seconds delay, std::string_view suffix);

    static constexpr int TrackNumber(CharAnimationTracks track) { return static_cast<int>(track); }
    /// The one of its own skins that the skeleton wears; none if it wears another.
    const engine::Skin* WornSkin() const;

    Material _material;
    std::optional<engine::Skin> _initialSkin;
    std::optional<engine::Skin> _customSkin;
    /// The fill colour that the renderer tints with; none until the first tint.
    std::optional<engine::Color> _materialOverrides;
};

} // namespace lumbrook::hub
