/*
 * Checks how coroutines on a component start, wait, stop and fail, and how background work comes
 * back to the main thread. Actor holds the coroutines and notes its progress in trace, which the
 * tests compare after stepping frames. StartRoutine ties a routine to an active node, whereas
 * StartAsync lets it go on after deactivation. The serial queue is tested apart from these.
 */
#include "engine/time/routine.hpp"

#include <gtest/gtest.h>

#include "engine/core/workers.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"

namespace engine {
namespace {

struct Actor : Component {
    std::string trace;

    Task<int> Inner() {
        co_await WaitSeconds(0.5F);
        co_return 7;
    }

    Routine Outer() {
        trace += "a";
        // The condition already holds, so this does not suspend, and "b" is noted before
        // StartRoutine returns.
        co_await WaitUntil([] { return true; });
        trace += "b";
        trace += std::to_string(co_await Inner());
    }

    // The callback is taken by value so that it lives in the coroutine's frame; a reference to a
    // temporary would dangle after the first wait.
    Routine Interrupted(std::function<void()> interruption) {
        // Waiting first lets StartRoutine return, so the caller's handle is set by the time the
        // interruption uses it.
        co_await NextFrame();
        interruption();
        // Stopping does not unwind the code that is running; it takes effect at the next wait.
        trace += "on";
        co_await NextFrame();
        ADD_FAILURE() << "resumed after it was stopped";
    }

    Routine Throwing() {
        co_await NextFrame();
        throw std::runtime_error("broken routine");
    }

    // The exception leaves Throwing through the co_await, so the line after it is not reached.
    Routine Calling() {
        co_await Throwing();
        ADD_FAILURE() << "went on after an exception";
    }

    Routine Computing() {
        auto work = InBackground([] { return Workers::IsMainThread() ? "main" : "worker"; });
        // The first word tells where the work ran, the second where the coroutine resumed.
        trace = co_await work;
        trace += Workers::IsMainThread() ? " main" : " worker";
    }
};

TEST(Routine, RunsAtOnceToItsFirstRealWaitAndGetsResultsOfOthers) {
    Actor& actor = test::AddNode().Add<Actor>();
    const RoutineHandle handle = actor.StartRoutine(actor.Outer());
    EXPECT_EQ(actor.trace, "ab");
    // A step is 1/60 second, so the wait of 0.5 seconds ends with the 30th frame, not the 29th.
    test::StepFrames(29);
    EXPECT_TRUE(handle.IsRunning());
    test::StepFrames();
    EXPECT_EQ(actor.trace, "ab7");
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, StoppedFromInsideItGoesOnToItsNextWait) {
    RoutineHandle handle;
    const std::function<void(Actor&)> ways[] = {[&](Actor&) { handle.Stop(); },
                                                [](Actor& actor) { actor.StopAllRoutines(); },
                                                [](Actor& actor) {
                                                    // Switching the node back on at once does not revive
                                                    // the routine.
                                                    actor.GetNode().SetActive(false);
                                                    actor.GetNode().SetActive(true);
                                                }};
    for (const auto& stop : ways) {
        Actor& actor = test::AddNode().Add<Actor>();
        // The lambda refers to locals of this pass, which live until the frames below have run.
        handle = actor.StartRoutine(actor.Interrupted([&] { stop(actor); }));
        test::StepFrames(3);
        EXPECT_EQ(actor.trace, "on");
    }
    Actor& doomed = test::AddNode().Add<Actor>();
    handle = doomed.StartRoutine(doomed.Interrupted([&] { doomed.GetNode().Destroy(); }));
    test::StepFrames(3);
    EXPECT_FALSE(handle);
}

TEST(Routine, AnExceptionEndsTheWholeChainAndIsLogged) {
    // Announced beforehand, as the routine logs this error while the frames run.
    test::ExpectError("broken routine");
    Actor& actor = test::AddNode().Add<Actor>();
    const RoutineHandle handle = actor.StartRoutine(actor.Calling());
    test::StepFrames(2);
    EXPECT_FALSE(handle);
}

TEST(Routine, AsyncWorkOutlivesDeactivationAndResumesOnTheMainThread) {
    Actor& actor = test::AddNode().Add<Actor>();
    StartAsync(actor, actor.Computing());
    // The node goes inactive while the work is still pending, which would stop a routine begun
    // with StartRoutine.
    actor.GetNode().SetActive(false);
    test::StepFrames();
    EXPECT_EQ(actor.trace, "worker main");
}

TEST(SerialQueue, KeepsTheOrder) {
    SerialQueue queue;
    std::vector<int> done;
    for (int i = 0; i < 200; ++i) {
        // The jobs append without a lock, which works only because the queue runs one at a time.
        queue.Run([&done, i] { done.push_back(i); });
    }
    // The vector may be read only after the last job is done.
    queue.WaitUntilIdle();
    EXPECT_EQ(done.size(), 200U);
    EXPECT_TRUE(std::ranges::is_sorted(done));
}

} // namespace
} // namespace engine
