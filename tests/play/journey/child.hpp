#pragma once

#include "tests/play/journey/claw_player.hpp"
#include "tests/play/journey/diary.hpp"
#include "tests/play/journey/finger.hpp"
#include "tests/play/journey/hub_player.hpp"
#include "tests/play/journey/offers.hpp"
#include "tests/play/journey/progress.hpp"

namespace journey {

/// A player of the whole game, from the title screen on. It looks at the scene and the saved data to decide, and acts
/// by touch alone. The same seed gives the same journey.
class Child {
public:
    Child(drive::Driver& app, std::uint64_t seed) : _app(app), _finger(app, seed) {}

    /// Plays until the diary has that milestone. Throws `drive::Failure`, saying what is missing and with a picture
    /// of the screen, when it gets nowhere.
    void PlayUntil(const std::string& milestone);

    const journey::Diary& Diary() const { return _diary; }

private:
    void Act();
    void ChooseOnTheMap();
    void CheckNotStuck() const;
    [[noreturn]] void GiveUp(std::string_view reason, lumbrook::HubAreaType area) const;

    drive::Driver& _app;
    Finger _finger;
    journey::Diary _diary;
    Progress _progress{_diary};
    Offers _offers{_finger, _diary};
    HubPlayer _hub{_finger, _diary, _progress, _offers};
    ClawPlayer _claw{_finger, _diary};
};

} // namespace journey
