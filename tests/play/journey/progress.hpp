#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/foundation/tutorials/tutorial_types.hpp"
#include "tests/support/reports.hpp"

#include <optional>

namespace journey {

class Diary;

/// The list of all that there is to achieve, ticked off in the diary as the game shows or saves it.
class Progress {
public:
    explicit Progress(Diary& diary) : _diary(diary) {}

    /// Call it often enough to catch a party.
    void Update();

    bool HasLearnt(lumbrook::HubTutorials lesson) const;
    /// What is still to do in an area. A lesson belongs to the area by whose end it should have been given.
    std::vector<std::string> MissingIn(lumbrook::HubAreaType area) const;
    /// None at the end of the game.
    std::optional<lumbrook::HubAreaType> FirstUnfinishedArea() const;

private:
    void NoteLessons();

    Diary& _diary;
    /// The reminders are never saved, so lessons are known by their reports.
    test::Reports _reports;
};

} // namespace journey
