#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "game/hub/characters/parties/celebration_area.hpp"
#include "game/hub/toys/sequences/sequence_services.hpp"

#include <optional>

namespace lumbrook::hub {

/// A scripted sequence that takes the hub out of normal play while characters dance in its celebration area.
class SequenceControllerBase : public engine::Component {
public:
    /// With whether to hide the UI.
    engine::Event<hub::CelebrationArea&, bool> SequenceStarted;
    /// With whether to show the UI, and whether to enable input.
    engine::Event<hub::CelebrationArea&, bool, bool> SequenceEnded;

    explicit SequenceControllerBase(hub::CelebrationArea& celebrationArea) : _celebrationArea(celebrationArea) {}

    /// Where the characters dance while the sequence plays.
    hub::CelebrationArea& CelebrationArea() const { return _celebrationArea; }

    virtual bool IsSequencePlaying() const = 0;

protected:
    void InitializeArea() { CelebrationArea().InitCelebrationSpots(); }
    void SetWorldFade(hub::WorldFade& fade) { _worldFade = &fade; }
    hub::WorldFade& WorldFade() const { return *_worldFade; }
    void OnSequenceStartedEvent(bool isUIHidden) { SequenceStarted.Raise(CelebrationArea(), isUIHidden); }
    void OnSequenceEndedEvent(bool isUIShown, bool isInputEnabled) {
        SequenceEnded.Raise(CelebrationArea(), isUIShown, isInputEnabled);
    }

private:
    hub::CelebrationArea& _celebrationArea;
    hub::WorldFade* _worldFade = nullptr;
};

} // namespace lumbrook::hub
