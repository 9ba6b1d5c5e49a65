#pragma once

#include "game/foundation/sound/sound_keys.hpp"
#include "game/hub/characters/animation/char_animations.hpp"
#include "game/hub/characters/intentions/actor_intention_base.hpp"

#include <functional>
#include <optional>

namespace lumbrook::hub {

/// Two characters meet and either chat in pictures or hold a dance-off. The one that is ready last directs the scene.
class TalkIntention final : public ActorIntentionBase {
public:
    static constexpr CharAnimations IdleLeftAnim = CharAnimations::IdleLeft;
    static constexpr CharAnimations IdleRightAnim = CharAnimations::IdleRight;

    using ActorIntentionBase::ActorIntentionBase;

    /// Gives up once the partner is gone or has taken up something else.
    void Update() override;
    void End() override;
    /// Both bubbles go with it.
    void Cancel() override;
    void OnStateChange(IState* currentState, IState* newState) override;

private:
    IntentionType Type() const override { return IntentionType::TryTalk; }
    void OnIdle() override;

    /// Loops the animation on that character for `duration`, each loop perhaps with the sound, then calls `onEnd`.
    /// The loop goes on until something replaces it. A new call for the same character cuts short its last wait.
    void BasePlayAnimationFor(CharControllerBase& actor, engine::Seconds duration, CharAnimations animation,
                              std::optional<CharacterSounds> sound, float soundChance, std::function<void()> onEnd);
    void PlayTalkAnimationFor(CharControllerBase& actor, engine::Seconds duration, std::function<void()> onEnd = {});
    void PlayNodHeadAnimationFor(CharControllerBase& actor, engine::Seconds duration, std::function<void()> onEnd = {});
    void PlayShakeHeadAnimationFor(CharControllerBase& actor, engine::Seconds duration,
                                   std::function<void()> onEnd = {});
    void PlayDanceAnimationFor(CharControllerBase& actor, engine::Seconds duration, std::function<void()> onEnd);
    void PlayStandAnimationFor(CharControllerBase& actor, engine::Seconds duration);

    // A chat: one talks while the other agrees, the other answers and is doubted, they make up, and they part.
    void TalkSequence();
    void TalkSequenceReply();
    void TalkSequenceMakeUp();
    void TalkSequenceFarewell();
    // A dance-off: each dances once while the other watches, and they bow.
    void DanceOffSequence();
    void DanceOffAnswer();
    void DanceOffBow();
    void ResetAnimsAndFaceEachOther();
    bool FacesLeft(const CharControllerBase& actor) const;
};

} // namespace lumbrook::hub
