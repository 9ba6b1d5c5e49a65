#pragma once

#include "engine/core/random.hpp"
#include "game/hub/characters/states/char_state_base.hpp"

#include <array>

namespace lumbrook::hub {

/// Stands face to face with another; the talk intention plays the scene.
class TalkState final : public CharGridStateBase {
public:
    using CharGridStateBase::CharGridStateBase;

    /// One of the three ways of talking, at random.
    static CharAnimations TalkAnim() {
        constexpr std::array TALKS{CharAnimations::Talk1, CharAnimations::Talk2, CharAnimations::Talk3};
        return engine::Random::Pick(TALKS);
    }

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
