#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/characters/intentions/intention_base.hpp"

#include <optional>

namespace lumbrook::hub {

enum class ActorRole { Initiator, Responder };

/// The other character of a pair.
class ActorInfo {
public:
    ActorInfo(CharControllerBase* character, ActorRole speakerType, engine::Vec3 targetPos)
        : _character(character), _speakerType(speakerType), _targetPos(targetPos) {}

    CharControllerBase* Character() const { return _character; }
    ActorRole SpeakerType() const { return _speakerType; }
    /// Its meeting point.
    engine::Vec3 TargetPos() const { return _targetPos; }
    void SetTargetPos(engine::Vec3 targetPos) { _targetPos = targetPos; }

private:
    CharControllerBase* _character;
    ActorRole _speakerType;
    engine::Vec3 _targetPos;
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
    void OnStateChange(IState* currentState, IState* newState) override;
    /// The side on which the partner stands.
    virtual Directions GetInitiatorCharacterDirection() const;
    /// Tidies up after a run, and ends the partner's.
    virtual void ClearIntentions();

protected:
    static constexpr float MIN_DISTANCE = 0.4F;

    virtual IntentionType Type() const = 0;
    virtual void OnIdle() = 0;

    CharControllerBase* Partner() const { return _value ? _value->Character() : nullptr; }
    /// To the meeting point. While the character's movement is paused it is put off.
    void TryWalk();

    /// None until the meeting is set up.
    std::optional<engine::Vec3> _targetPos;
    bool _isWalkPutOff = false;
};

} // namespace lumbrook::hub
