#pragma once

#include "game/hub/characters/states/char_state_base.hpp"

namespace lumbrook::hub {

/// Stands face to face with another; the talk intention plays the scene.
class TalkState final : public CharStateBase {
public:
    using CharStateBase::CharStateBase;

    void Enter() override {
        _character.MarkOwnCell(true);
        _animator.FadeOutBody();
        _animator.FadeOut(CharAnimationTracks::Emotion);
    }

    void Exit() override {
        _animator.ClearTrackAndResetPose(CharAnimationTracks::Emotion);
        _animator.FadeOut(CharAnimationTracks::Emotion);
    }
};

} // namespace lumbrook::hub
