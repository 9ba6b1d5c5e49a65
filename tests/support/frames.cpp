/*
 * Moves the engine on in whole frames for tests. StepSeconds and StepUntil both go through
 * StepFrames, which waits for background work before each frame, so that results depend less on
 * thread timing.
 */
#include "tests/support/frames.hpp"

#include "engine/core/screen.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/scenes.hpp"

namespace test {
namespace {

// At 60 frames a second, 0.5 s becomes 30 frames.
int FramesIn(engine::Seconds duration) {
    return engine::RoundToInt(duration * engine::Screen::REFRESH_RATE);
}

} // namespace

void StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        engine::Application::WaitForBackgroundWork();
        engine::Application::Step();
    }
}

void StepSeconds(engine::Seconds duration) {
    StepFrames(FramesIn(duration));
}

bool StepUntil(const std::function<bool()>& condition, engine::Seconds limit) {
    // The condition is checked before the first frame and after the last, so one that already
    // holds costs no frame.
    for (int left = FramesIn(limit); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        StepFrames();
    }
    return true;
}

engine::Node& AddNode(std::string_view name) {
    return engine::Scenes::Root().AddChild(name);
}

} // namespace test
