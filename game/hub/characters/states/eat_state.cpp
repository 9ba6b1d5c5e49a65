/*
 * Plays one eating animation and leaves for Idle when its length has passed. The clean-up sits in
 * Exit, so it also happens when eating is cut short.
 */
#include "game/hub/characters/states/eat_state.hpp"

#include "engine/core/random.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"

namespace lumbrook::hub {

using namespace engine;

void EatState::Enter() {
    const bool isAdult = _character.IsAdult();
    _time = 0;
    _character.Shadow().SetEnabled(false);
    _animator.FadeOutBody();
    // The chosen clip sets the length of the state. Adults always play Eat; a blob plays either
    // clip with equal chance.
    _stateDuration =
        _animator.PlayAnimation(!isAdult && Random::Chance(0.5F) ? CharAnimations::Eat2 : CharAnimations::Eat)
            .Duration();
    _eatSound = PlayCustomizableSound(isAdult ? CharacterSounds::AdultEat : CharacterSounds::BlobEat, _charSoundsPack);
    SetBodyHeight(0);
}

void EatState::Execute() {
    _time += Time::Delta();
    if (_time >= _stateDuration) {
        _time = 0;
        _animator.PlayAnimation(CharAnimations::Hearts);
        _character.ChangeState(CharState::Idle);
    }
}

void EatState::Exit() {
    // Taking the pointer out drops this state's hold on the sound, and an empty one is skipped.
    if (const auto sound = std::exchange(_eatSound, nullptr)) {
        sound->Stop();
    }
    _character.SetInitialSkin(false);
    _character.ResumeMove(false);
}

} // namespace lumbrook::hub
