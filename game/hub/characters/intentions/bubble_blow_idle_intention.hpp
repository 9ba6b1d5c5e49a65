#pragma once

#include "game/hub/characters/intentions/actor_intention_base.hpp"

namespace lumbrook::hub {

/// An adult blows soap bubbles: alone, or at a partner, who is bowled over and left dizzy.
class BubbleBlowIdleIntention final : public ActorIntentionBase {
public:
    using ActorIntentionBase::ActorIntentionBase;

    void Start() override;
    void Update() override;
    void End() override;

private:
    IntentionType Type() const override { return IntentionType::BubbleBlowIdle; }
    void OnIdle() override;
    void ClearIntentions() override;

    bool IsPairReady() const;
    /// The partner turns to face the blower, who starts.
    void StartBubbleBlowAtPomble();
    /// `onStartBlowing` runs when the first bubbles leave.
    void StartBubbleBlowing(Directions direction, bool isAtOtherPomble, std::function<void()> onStartBlowing);
    void BowlPartnerOver(Directions direction);
    /// Puts the bubble maker away and ends the run after `seconds`, however long the animation is.
    void StopBubbleBlowing(engine::Seconds seconds);
    void EnableSkinInfo();
    /// Gives back its own skin, with a burst of stars, once a run.
    void ClearSkinInfo();

    /// The blower has started the scene with its partner.
    bool _bubbleBlowStarted = false;
    /// The bubble maker is in its hand.
    bool _skinEnabled = false;
};

} // namespace lumbrook::hub
