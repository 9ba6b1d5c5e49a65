#pragma once

#include "game/hub/characters/animation/char_animations.hpp"
#include "game/hub/characters/intentions/actor_intention_base.hpp"

namespace lumbrook::hub {

/// Two characters meet and either chat in pictures or hold a dance-off. The one that is ready last directs the scene.
class TalkIntention final : public ActorIntentionBase {
public:
    static constexpr CharAnimations IdleLeftAnim = CharAnimations::IdleLeft;
    static constexpr CharAnimations IdleRightAnim = CharAnimations::IdleRight;

    using ActorIntentionBase::ActorIntentionBase;

    void OnStateChange() override;

private:
    IntentionType Type() const override { return IntentionType::TryTalk; }
    void OnIdle() override;
    void ClearIntentions() override;

    engine::Routine TalkSequence();
    engine::Routine DanceOffSequence();
    void ResetAnimsAndFaceEachOther();
    bool FacesLeft(const CharControllerBase& actor) const;
};

} // namespace lumbrook::hub
