#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/foundation/sound/sound_keys.hpp"
#include "game/hub/characters/animation/char_animations.hpp"
#include "game/hub/characters/intentions/intention_base.hpp"

namespace lumbrook::hub {

class Spot;

/// Dresses up, runs to a dance spot, and dances there until it is sent home or picked up. The one whose spot is the
/// disco ball rides that instead.
class CelebrationIntention final : public IntentionBase<Spot*> {
public:
    static constexpr float ADULT_SOUND_VOLUME = 0.6F;
    static constexpr float BLOB_SOUND_VOLUME = 0.45F;
    /// Below it an adult laughs, and above it shouts.
    static constexpr float CHARACTER_SHOUT_SOUND_CHANCE = 0.42F;
    static constexpr engine::Seconds DISCO_BALL_DANCE_MIX = 0.4F;
    static constexpr float DISCO_BALL_POS_Z_OFFSET = 0.15F;
    static constexpr float GLOWSTICKS_SKIN_APPLY_CHANCE = 0.5F;
    static constexpr engine::Vec2 RANDOM_SOUND_DELAY_RANGE{2.5F, 21};
    static constexpr int TOTAL_ADULT_DANCE_ANIMS_COUNT = 8;
    static constexpr int TOTAL_BLOB_DANCE_ANIMS_COUNT = 3;

    using IntentionBase::IntentionBase;

    bool IsCustomSkinApplied() const { return _isCustomSkinApplied; }
    void SetIsCustomSkinApplied(bool isCustomSkinApplied) { _isCustomSkinApplied = isCustomSkinApplied; }
    bool IsPlacedOnDiscoBall() const { return _isPlacedOnDiscoBall; }
    void SetIsPlacedOnDiscoBall(bool isPlacedOnDiscoBall) { _isPlacedOnDiscoBall = isPlacedOnDiscoBall; }

    void Start() override;
    void Update() override;
    void End() override;
    void OnStateChange(IState* currentState, IState* newState) override;

private:
    /// The ball's rider starts to dance a while after it has got on.
    bool IsDiscoBallDanceEnabled() const;
    /// Each dancer cheers once, at a moment of its own.
    bool IsSoundEnabled() const { return !_hasPlayedSound && _intentionTimer >= _soundDelay; }
    void OnIdle();
    void RideDiscoBall();
    void PutOnPartyItems();
    void PlayCelebrateAnimation();
    void PlayRandomDance();
    void Cheer();
    void PlayCharacterSound(CharacterSounds sound, float volume);

    bool _isCustomSkinApplied = false;
    bool _isPlacedOnDiscoBall = false;
    engine::Seconds _intentionTimer = 0;
    engine::Seconds _soundDelay = 0;
    bool _hasPlayedSound = false;
    bool _isReadyToCelebrate = false;
    bool _isDancing = false;
    /// The side of its spot from which it comes.
    Directions _moveDirection = Directions::Left;

    const std::vector<CharPartyCloth> partyClothes = engine::ValuesOf<CharPartyCloth>();
    const std::vector<ItemTypes> glowsticksLeftHand{ItemTypes::GlowstickGreenLeft, ItemTypes::GlowstickPurpleLeft,
                                                    ItemTypes::GlowstickRedLeft, ItemTypes::GlowstickYellowLeft};
    const std::vector<ItemTypes> glowsticksRightHand{ItemTypes::GlowstickGreenRight, ItemTypes::GlowstickPurpleRight,
                                                     ItemTypes::GlowstickRedRight, ItemTypes::GlowstickYellowRight};
    const std::vector<ItemTypes> balloonsLeftHand{ItemTypes::BalloonBlueLeft, ItemTypes::BalloonPinkLeft,
                                                  ItemTypes::BalloonYellowLeft};
    const std::vector<ItemTypes> balloonsRightHand{ItemTypes::BalloonBlueRight, ItemTypes::BalloonPinkRight,
                                                   ItemTypes::BalloonYellowRight};
    /// The hands whose glowsticks glow in each dance.
    const std::map<CharAnimations, std::vector<Directions>> animationsWithGlowsticks{
        {CharAnimations::Dance1, {Directions::Left, Directions::Right}},
        {CharAnimations::Dance2, {Directions::Left, Directions::Right}},
        {CharAnimations::Dance3, {Directions::Left, Directions::Right}},
        {CharAnimations::Dance5, {Directions::Left, Directions::Right}},
        {CharAnimations::Dance6, {Directions::Left}},
        {CharAnimations::Dance8, {Directions::Left}}};
};

} // namespace lumbrook::hub
