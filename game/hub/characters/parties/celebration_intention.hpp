#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/foundation/sound/sound_keys.hpp"
#include "game/hub/characters/intentions/intention_base.hpp"

namespace lumbrook::hub {

class Spot;

/// Dresses up, runs to a dance spot, and dances there until it is sent home or picked up. The one whose spot is the
/// disco ball rides that instead.
class CelebrationIntention final : public IntentionBase<Spot*> {
public:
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
};

} // namespace lumbrook::hub
