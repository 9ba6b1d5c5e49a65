#pragma once

namespace journey {

class Diary;
class Finger;

/// How the player treats ads and the popups that offer them: now and then it takes an offer, for an ad or else for
/// coins, and it closes the rest.
class Offers {
public:
    Offers(Finger& finger, Diary& diary) : _finger(finger), _diary(diary) {}

    bool WouldTakeOne() const;
    /// Notes that one was asked for, whether or not it comes.
    void Ask();
    /// Sits through an ad, or answers a popup. False if there is neither.
    bool TryAnswer();

private:
    Finger& _finger;
    Diary& _diary;
    double _lastTime = 0;
    bool _hasAsked = false;
};

} // namespace journey
