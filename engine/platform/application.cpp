/*
 * Runs a program from its first scene to its shutdown, one Step per frame. A Step first announces
 * a change of pause, then runs the full simulation or the reduced one for a suspended game, draws,
 * and frees what was destroyed. State holds what these functions share. Only two things are
 * guarded for use by other threads: the queue of opened links, by a mutex, and the frame's start,
 * by being atomic.
 */
#include "engine/platform/application.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/workers.hpp"
#include "engine/input/input.hpp"
#include "engine/input/picking.hpp"
#include "engine/net/http.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/skeleton/skeleton_phase.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/events/event_system.hpp"
#include "engine/ui/layout/layout.hpp"

#include <atomic>
#include <mutex>

namespace engine {
namespace {

struct AppState {
    Program program;
    // The game counts as suspended for as long as this holds a function.
    std::function<void(Seconds)> suspendedStep;
    Event<bool> focusChanged;
    Event<const std::string&> linkActivated;
    bool inBackground = false;
    // What was last announced, not what holds now; AnnouncePause compares the two.
    bool paused = false;
    bool quitRequested = false;
    int targetFrameRate = Screen::REFRESH_RATE;
};

/// Links from other threads, until the next frame announces them.
std::mutex linksMutex;
std::vector<std::string> openedLinks;

/// Of the steady clock; 0 between frames.
std::atomic<Application::Clock::rep> frameStart = 0;

/// Marks a frame as in progress for as long as it lives.
struct FrameMark {
    FrameMark() {
        // At least 1, as 0 would read as no frame in progress.
        frameStart = std::max<Application::Clock::rep>(Application::Clock::now().time_since_epoch().count(), 1);
    }
    ~FrameMark() { frameStart = 0; }
    FrameMark(const FrameMark&) = delete;
    FrameMark& operator=(const FrameMark&) = delete;
};

AppState& State() {
    // Never destroyed, so code that runs while the process exits can still reach it.
    static auto* state = new AppState;
    return *state;
}

void RunAll(const Program::Hooks& hooks) {
    for (const auto& hook : hooks) {
        Guarded(hook);
    }
}

// Background and suspension make one pause. Coming back from the background while still suspended
// changes nothing and raises nothing.
void AnnouncePause() {
    AppState& state = State();
    const bool paused = state.inBackground || state.suspendedStep;
    // Stored before the handlers run, so a nested call finds nothing left to announce.
    if (std::exchange(state.paused, paused) == paused) {
        return;
    }
    if (paused) {
        Input::CancelAll();
    }
    Audio::SetSuspended(paused);
    state.focusChanged.Raise(!paused);
    Lifecycle::NotifyPause(paused);
}

void AnnounceLinks() {
    std::vector<std::string> links;
    {
        const std::scoped_lock lock(linksMutex);
        // Taken out under the lock and announced without it. A handler may call OpenLink, which
        // locks the same mutex; its link then waits for the next round.
        links.swap(openedLinks);
    }
    for (const std::string& link : links) {
        State().linkActivated.Raise(link);
    }
}

void ReadInput() {
    Input::BeginFrame();
    ui::EventSystem::Dispatch();
}

// Runs as many steps as Time grants, which may be none in a short frame.
void RunFixedSteps() {
    while (Time::NextFixedStep()) {
        Lifecycle::RunFixedSteps();
        Physics::Step();
        Lifecycle::RunFirstRuns();
    }
}

// The order matters. Results and links arrive before input, and physics moves nodes before the
// updates look at them. Layout and culling come after the late updates and the end-of-frame
// routines, so they work from what those left behind. First runs are repeated after stages that
// may have created components.
void Simulate(double elapsed) {
    Time::BeginFrame(elapsed);
    Lifecycle::RunFirstRuns();
    Workers::DeliverResults();
    Http::Step();
    AnnounceLinks();
    ReadInput();
    Lifecycle::RunFirstRuns();
    RunFixedSteps();
    Picking::UpdateTriggers();
    Lifecycle::RunUpdates();
    Routines::Resume(WaitPhase::Update);
    Lifecycle::RunFirstRuns();
    tween::Update();
    SkeletonPhase::Run();
    Lifecycle::RunLateUpdates();
    Routines::Resume(WaitPhase::EndOfFrame);
    Lifecycle::RunFirstRuns();
    ui::Layout::Update();
    Graphics::Cull();
    Audio::Update(static_cast<Seconds>(elapsed));
}

// No fixed steps, updates or tweens here. Links are not announced either and stay queued until
// Simulate runs again.
void SimulateSuspended(double elapsed) {
    Time::PassSuspended(elapsed);
    Audio::Update(static_cast<Seconds>(elapsed));
    ReadInput();
    // A copy, as the step ends by resuming.
    if (const auto step = State().suspendedStep) {
        step(static_cast<Seconds>(elapsed));
    }
    ui::Layout::Update();
}

} // namespace

void Application::Start(Program program) {
    const Program& started = State().program = std::move(program);
    RunAll(started.processStart);
    Scenes::Load(started.firstScene);
    // Applied at once rather than at the end of a frame, since the hooks that follow expect the
    // scene to be there.
    Scenes::ApplyPendingLoad();
    RunAll(started.afterFirstScene);
}

void Application::Step(double elapsed, const std::function<void()>& draw) {
    // Suspend and Resume only change the stored function; their notice goes out here.
    AnnouncePause();
    if (IsInBackground()) {
        Time::PassSuspended(elapsed);
        return;
    }
    const FrameMark mark;
    // Read once, so a frame that began suspended ends that way even if its step calls Resume.
    const bool suspended = IsSuspended();
    Guarded([&] { suspended ? SimulateSuspended(elapsed) : Simulate(elapsed); });
    if (draw) {
        Guarded(draw);
    }
    // After drawing, so what was destroyed during the frame lasts until draw is done.
    Lifecycle::FreeDestroyed();
    if (!suspended) {
        Scenes::ApplyPendingLoad();
    }
}

void Application::WaitForBackgroundWork() {
    Http::WaitForPending();
    Workers::WaitUntilIdle();
}

void Application::Shutdown() {
    AppState& state = State();
    // Set before the notices, so their handlers already see IsQuitting as true.
    state.quitRequested = true;
    Lifecycle::NotifyQuit();
    Routines::Shutdown();
    Scenes::Shutdown();
    tween::Shutdown();
    ui::EventSystem::Reset();
    Http::Stop();
    // These hooks find no scenes any more, but workers and audio are still up.
    RunAll(state.program.shutdown);
    Workers::Shutdown();
    Audio::Close();
    // Drops the program with its hooks and resets the flags and the frame rate.
    state = {};
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

void Application::Quit() {
    State().quitRequested = true;
}

bool Application::IsQuitting() {
    return State().quitRequested;
}

std::optional<Application::Clock::time_point> Application::FrameStartedAt() {
    // Read once: the frame may end on the main thread between the test and the conversion.
    const Clock::rep start = frameStart;
    return start == 0 ? std::nullopt : std::optional(Clock::time_point(Clock::duration(start)));
}

void Application::SetInBackground(bool inBackground) {
    State().inBackground = inBackground;
    // Announced right away, because no frame need follow to do it.
    AnnouncePause();
}

bool Application::IsInBackground() {
    return State().inBackground;
}

void Application::Suspend(std::function<void(Seconds)> step) {
    // An empty function would leave the game running.
    State().suspendedStep = std::move(step);
}

void Application::Resume() {
    State().suspendedStep = nullptr;
}

bool Application::IsSuspended() {
    return static_cast<bool>(State().suspendedStep);
}

Event<bool>& Application::FocusChanged() {
    return State().focusChanged;
}

void Application::OpenLink(std::string link) {
    const std::scoped_lock lock(linksMutex);
    openedLinks.push_back(std::move(link));
}

Event<const std::string&>& Application::LinkActivated() {
    return State().linkActivated;
}

} // namespace engine
