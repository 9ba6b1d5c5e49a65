#pragma once

#include "tests/play/journey/hub_reach.hpp"

namespace lumbrook::hub {
class CapsuleController;
} // namespace lumbrook::hub

namespace journey {

class Diary;
class Offers;
class Progress;

/// Plays a hub area as a child would: it follows the hand when a lesson shows, and otherwise does the most exciting
/// thing that there is to do.
class HubPlayer {
public:
    HubPlayer(Finger& finger, Diary& diary, const Progress& progress, Offers& offers)
        : _finger(finger), _reach(finger), _diary(diary), _progress(progress), _offers(offers) {}

    /// Does one thing, which takes a few seconds.
    void Act();

private:
    // Each is false if it cannot be done now.
    bool WatchTheShow();
    bool FollowTheLesson();
    bool GoToTheMap();
    bool Hatch();
    bool Merge();
    bool Build();
    bool LookAround();
    bool GoShopping();
    bool GoToTheClaw();
    bool AskForAnOffer();
    bool Feed();
    bool PutSomeoneOnAToy();
    bool PlayWithAToy();

    bool Crack(const lumbrook::hub::CapsuleController& capsule);
    bool IsMergeWanted(int rank) const;
    void BuyCapsules();
    void BuyATreat();

    Finger& _finger;
    HubReach _reach;
    Diary& _diary;
    const Progress& _progress;
    Offers& _offers;
    int _hatchesAtLastLook = 0;
};

} // namespace journey
