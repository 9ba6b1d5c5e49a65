#pragma once

namespace journey {

class Diary;
class Finger;

/// Plays the claw machine: it sends the claw over something tempting, not quite exactly, and grabs.
class ClawPlayer {
public:
    ClawPlayer(Finger& finger, Diary& diary) : _finger(finger), _diary(diary) {}

    /// Takes one turn, or waits for the claw.
    void Act();

private:
    float ChoosePlace();
    void SendClawTo(float x);

    Finger& _finger;
    Diary& _diary;
};

} // namespace journey
