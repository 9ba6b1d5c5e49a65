/*
 * Runs the tutorials manager with lessons whose outcome the tests control, to see which one holds
 * the screen, what is saved for each execution type and what is reported. A fresh School built
 * within a test plays the part of a new scene: it knows only the completions found in the saved
 * data. Lessons can also call back into the manager during their own step, which covers completion
 * from the inside.
 */
#include <gtest/gtest.h>

#include "game/foundation/tutorials/tutorials_manager_base.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/support/logs.hpp"
#include "tests/support/reports.hpp"

namespace lumbrook {
namespace {

using quillora::SavedData;
using enum HubTutorials;
using enum TutorialExecutionType;

/// Takes the screen when it may, and finishes when told to.
struct Lesson : TutorialBase<HubTutorials> {
    Lesson(HubTutorials lessonId, TutorialExecutionType lessonType) : id(lessonId), type(lessonType) {}

    HubTutorials Tutorial() const override { return id; }
    TutorialExecutionType Type() const override { return type; }
    bool CompletedPrematurely() const override { return isPremature; }
    bool CanExecute() override { return true; }
    bool TryExecute(bool canActivate) override {
        // Whether the lesson is active is wholly the manager's decision, passed in as canActivate.
        SetActive(canActivate);
        // Runs before isDone is read, so the callback can finish the lesson within the same step.
        // The lesson therefore has to stay alive until this method returns, even if the callback
        // completes it.
        duringStep();
        return isDone;
    }

    HubTutorials id;
    TutorialExecutionType type;
    bool isDone = false;
    bool isPremature = false;
    // Does nothing by default, since calling an empty std::function would throw.
    std::function<void()> duringStep = [] {};
};

// Holds one lesson of each execution type and opens FindPending to the tests.
struct School : TutorialsManagerBase<HubTutorials, Lesson> {
    School() {
        AddTutorial(std::make_unique<Lesson>(HatchTutorial, Normal));
        AddTutorial(std::make_unique<Lesson>(AreaUnlock, HubSpecific));
        AddTutorial(std::make_unique<Lesson>(RecurrentHatchTutorial, Recurrent));
    }

    using TutorialsManagerBase::FindPending;
};

struct Tutorials : testing::Test {
    Tutorials() { SavedData::Init(); }
};

TEST_F(Tutorials, OneHoldsTheScreenAndEachTypeIsRememberedItsOwnWay) {
    School school;
    school.CheckAndTryExecuteTutorial(HatchTutorial);
    // The first lesson holds the screen, so this one may run its step but is not made active.
    school.CheckAndTryExecuteTutorial(AreaUnlock);
    EXPECT_TRUE(school.IsTutorialCurrentlyActive(HatchTutorial));
    EXPECT_FALSE(school.FindPending(AreaUnlock)->IsActive());

    // HatchTutorial is forced twice and must still be saved once.
    for (const HubTutorials tutorial : {HatchTutorial, AreaUnlock, RecurrentHatchTutorial, HatchTutorial}) {
        school.ForceCompleteTutorial(tutorial);
    }
    // A Normal lesson goes into a plain list and a HubSpecific one under its area, while the
    // Recurrent one appears in neither.
    EXPECT_EQ(SavedData::GetJSON("CompletedHubTutorials"), R"({"CompletedTutorials":[3]})");
    EXPECT_EQ(SavedData::GetJSON("CompletedSpecificHubTutorials"), R"({"CompletedTutorials":{"Home":[0]}})");
    EXPECT_TRUE(School().IsTutorialCompleted(AreaUnlock));
    EXPECT_FALSE(School().IsTutorialCompleted(RecurrentHatchTutorial));
    // AreaUnlock was saved under Home alone, so it is open again in Yard.
    PlayerData().SetCurrentArea(HubAreaType::Yard);
    EXPECT_FALSE(School().IsTutorialCompleted(AreaUnlock));
}

TEST_F(Tutorials, OneThatCompletesInsideItsOwnStepCountsOnceAndFreesTheScreen) {
    const test::Reports reports;
    School school;
    school.FindPending(HatchTutorial)->duringStep = [&] {
        school.FindPending(AreaUnlock)->isDone = true;
        // Refused although AreaUnlock is ready to finish, because another lesson is in the middle
        // of its step.
        EXPECT_FALSE(school.CheckAndTryExecuteTutorial(AreaUnlock));
        school.ForceCompleteTutorial(HatchTutorial);
    };
    school.CheckAndTryExecuteTutorial(HatchTutorial);
    // The outer call returns to a lesson that is already completed and must not report it again.
    EXPECT_EQ(reports.events, test::Lines{"Gameplay|Complete tutorial|HatchTutorial Home|00:00:00|0"});
    EXPECT_FALSE(school.IsTutorialActive());
}

TEST_F(Tutorials, APrematureCompletionLastsOnlyForTheScene) {
    School school;
    Lesson& lesson = *school.FindPending(HatchTutorial);
    lesson.isDone = lesson.isPremature = true;
    EXPECT_TRUE(school.CheckAndTryExecuteTutorial(HatchTutorial));
    EXPECT_TRUE(school.IsTutorialCompleted(HatchTutorial));
    // The school that ran it remembers the completion; a new one does not, as it was never saved.
    EXPECT_FALSE(School().IsTutorialCompleted(HatchTutorial));
}

TEST_F(Tutorials, AnUnknownTypeIsReportedAndNotSavedYetTheTutorialStillEnds) {
    test::ExpectError("Tutorial type not implemented: MapButtonTutorial");
    const test::Reports reports;
    struct Odd : School {
        // The value 7 names no execution type, so there is no place to save the completion. It
        // still counts in this school and is reported once.
        Odd() { AddTutorial(std::make_unique<Lesson>(MapButtonTutorial, static_cast<TutorialExecutionType>(7))); }
    } school;
    school.ForceCompleteTutorial(MapButtonTutorial);
    EXPECT_TRUE(school.IsTutorialCompleted(MapButtonTutorial));
    EXPECT_EQ(reports.events.size(), 1u);
    EXPECT_TRUE(SavedData::GetJSON("CompletedHubTutorials").empty());
}

} // namespace
} // namespace lumbrook
