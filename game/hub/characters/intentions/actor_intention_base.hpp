#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/characters/intentions/intention_base.hpp"

#include <optional>

namespace lumbrook::hub {

enum class ActorRole { Initiator, Responder };

/// The other character of a pair.
struct ActorInfo {
    CharControllerBase* character = nullptr;
    ActorRole speakerType = ActorRole::Initiator;
    /// Its meeting point.
    engine::Vec3 targetPos{0};
};

/// A behaviour for which two characters meet. Both run it at once, each with the other as its value, and when it ends
/// for one it ends for both.
class ActorIntentionBase : public IntentionBase<std::optional<ActorInfo>> {
public:
    static constexpr float MIN_DISTANCE_APART = 1.9F;
    static constexpr float MAX_DISTANCE_APART = 2.6F;

    using IntentionBase::IntentionBase;

    /// This character's own meeting point.
    void SetTargetPos(engine::Vec3 position) { _targetPos = position; }

    void Start() override;
    void Update() override;
    void Cancel() override;
    void OnStateChange() override;

protected:
    static constexpr float MIN_DISTANCE = 0.4F;

    virtual IntentionType Type() const = 0;
    virtual void OnIdle() = 0;
    /// Tidies up after a run, and ends the partner's.
    virtual void ClearIntentions();

    CharControllerBase* Partner() const { return _value ? _value->character : nullptr; }
    /// To the meeting point. While the character's movement is paused it is put off.
    void TryWalk();
    /// The side on which the partner stands.
    Directions GetInitiatorCharacterDirection() const;

    engine::Vec3 _targetPos{0};

private:
    bool _isWalkPutOff = false;
};

} // namespace lumbrook::hub
