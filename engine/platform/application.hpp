#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/time/time.hpp"

namespace engine {

/// What a program gives the engine to run.
struct Program {
    using Hooks = std::vector<std::function<void()>>;

    /// Before any scene exists.
    Hooks processStart;
    std::string firstScene;
    /// After the first scene's creation hooks, before its first runs.
    Hooks afterFirstScene;
    /// After the quit notices and the destruction of all nodes.
    Hooks shutdown;
};

/// The program's life and its frame. It needs no window: the main loop, `drive` and the tests all step it.
class Application {
public:
    static constexpr double FRAME_TIME = 1.0 / 60;

    static void Start(Program program);
    /// Runs one frame that took `elapsed` seconds. `draw`, if given, is called at the frame's place for drawing.
    static void Step(double elapsed = FRAME_TIME, const std::function<void()>& draw = {});
    /// For runs that are faster than real time: blocks until jobs and requests have their results ready for the next
    /// frame.
    static void WaitForBackgroundWork();
    /// Sends the quit notices, destroys everything and finishes the background jobs.
    static void Shutdown();

    /// How many frames a second the main loop paces itself to: the screen's rate unless told otherwise. The frames of a
    /// script or a test come as fast as they are asked for.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Asks the main loop to end after this frame.
    static void Quit();
    static bool IsQuitting();

    using Clock = std::chrono::steady_clock;
    /// When the frame in progress began, or none between frames. Any thread may ask, as a watchdog does that looks
    /// for a main thread stuck in one frame.
    static std::optional<Clock::time_point> FrameStartedAt();

    /// The program was put in the background, or came back. No frames run meanwhile.
    static void SetInBackground(bool inBackground);
    static bool IsInBackground();

    /// From the next frame on, something outside the game covers the screen, as a phone's ad does. The game gets a
    /// pause notice, and until `Resume` only touches on the UI, `step` and drawing go on.
    static void Suspend(std::function<void(Seconds elapsed)> step);
    static void Resume();
    static bool IsSuspended();

    /// Hands the program a link that reached it while it runs; any thread may call. `LinkActivated` is raised with it
    /// early in the next frame that runs.
    static void OpenLink(std::string link);
    static Event<const std::string&>& LinkActivated();

    /// Raised with false when the program is in the background or suspended, and with true when it is neither any more;
    /// before the components' `OnPause`.
    static Event<bool>& FocusChanged();
};

} // namespace engine
