#pragma once

#include "game/hub/characters/intentions/actor_intention_base.hpp"

namespace lumbrook::hub {

/// An adult blows soap bubbles: alone, or at a partner, who is bowled over and left dizzy.
class BubbleBlowIdleIntention final : public ActorIntentionBase {
public:
    using ActorIntentionBase::ActorIntentionBase;

    void Start() override;
    void Update() override;

private:
    IntentionType Type() const override { return IntentionType::BubbleBlowIdle; }
    void OnIdle() override;
    void ClearIntentions() override;

    bool IsPairReady() const;
    /// The partner turns to face the blower, who starts.
    void StartBubbleBlowAtPomble();
    void StartBubbleBlowing(Directions direction);
    void BowlPartnerOver(Directions direction);
    /// Ends the run after `seconds`.
    void StopBubbleBlowing(engine::Seconds seconds);
    void EnableSkinInfo();
    /// Gives back its own skin, with a burst of stars, once a run.
    void ClearSkinInfo();

    /// From when the bubble maker is in its hand.
    bool _bubbleBlowStarted = false;
};

} // namespace lumbrook::hub
