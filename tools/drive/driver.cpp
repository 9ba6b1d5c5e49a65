/*
 * Plays the app from code: it starts the app, feeds it touches and keys, and advances it frame by
 * frame. Nearly everything runs through `Step`, which lets background work finish before each
 * frame, so that results do not hang on how fast a disk or server answers. Input calls feed an
 * event and then step, so the app has seen it when they return. `_finger` carries the touch from
 * `Down` through `Move` to `Up`, which therefore belong in that order. What cannot be done is
 * thrown as a `Failure`.
 */
#include "tools/drive/driver.hpp"

#include "app/program.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/strings.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/inspection.hpp"
#include "tools/drive/scene_query.hpp"

namespace drive {
namespace {

using engine::Application;
using engine::Input;
using engine::Seconds;
using engine::Vec2;

constexpr long FINGER = 0;
/// About as long as a real finger stays down.
constexpr int TAP_FRAMES = 3;

int FramesIn(Seconds duration) {
    return engine::RoundToInt(duration / Application::FRAME_TIME);
}

// "640,360" gives a point. A single word is both front and back, so the count of parts is what
// turns away "5", as it does "1,2,3".
std::optional<Vec2> ParsePoint(std::string_view text) {
    const std::vector<std::string> numbers = engine::Split(text, ",");
    const std::optional<double> x = engine::ParseDouble(numbers.front());
    const std::optional<double> y = engine::ParseDouble(numbers.back());
    return numbers.size() == 2 && x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

} // namespace

// The point is worked out once, here; a node that moves later is not followed.
Target::Target(const engine::Node& node) {
    const std::optional<Vec2> point = TouchPoint(node);
    if (!point) {
        throw Failure(fmt::format("'{}' is not on the screen", node.Path()));
    }
    _point = *point;
}

// Text that reads as a point is never looked up as a node.
Target::Target(std::string_view text) {
    if (const std::optional<Vec2> point = ParsePoint(text)) {
        _point = *point;
    } else if (const engine::Node* node = FindNode(text)) {
        *this = Target(*node);
    } else {
        throw Failure(fmt::format("there is no active node '{}'", text));
    }
}

// The game's random numbers and the monkey's start from different seeds, so the two do not run in
// step. Screen size, seed and clock are set before the start, because the app may use them from
// its first frame.
Driver::Driver(const Options& options) : _size(options.size), _monkey(~options.seed) {
    engine::Program program = app::MakeProgram(options.launchLink);
    engine::Screen::FitToWindow(_size.x, _size.y);
    engine::Random::Seed(options.seed);
    engine::DateTime::SetUtcNow(options.now.value_or(engine::DateTime::UtcNow()));
    Application::Start(std::move(program));
}

// Runs before the members are destroyed, so the window still exists while the app shuts down.
Driver::~Driver() {
    Application::Shutdown();
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Application::WaitForBackgroundWork();
        Application::Step();
    }
}

void Driver::Wait(Seconds duration) {
    Step(FramesIn(duration));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, Seconds patience) {
    // The condition is checked before any frame runs, so one that already holds costs no time, and
    // with no patience it is still checked once. Two seconds allow 120 frames.
    for (int left = FramesIn(patience); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

engine::Node& Driver::Until(std::string_view name, Seconds patience) {
    if (!WaitUntil([name] { return !FindNodes(name).empty(); }, patience)) {
        throw Failure(fmt::format("'{}' did not appear within {} s", name, patience));
    }
    return *FindNode(name);
}

void Driver::Load(std::string_view scene) {
    engine::Scenes::Load(scene);
    Step(2);
    if (engine::Scenes::CurrentName() != scene) {
        throw Failure(fmt::format("the scene '{}' did not load", scene));
    }
}

void Driver::Down(Target target) {
    _finger = target.Point();
    Input::FeedDown(FINGER, _finger);
    Step();
}

void Driver::Move(Target target, Seconds duration) {
    const Vec2 start = _finger;
    // At least one frame, so that even a move of no duration arrives. The last step has a share of
    // exactly 1 and lands on the target.
    const int frames = std::max(FramesIn(duration), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        _finger = engine::Lerp(start, target.Point(), static_cast<float>(frame) / static_cast<float>(frames));
        Input::FeedMove(FINGER, _finger);
        Step();
    }
}

void Driver::Up() {
    Input::FeedUp(FINGER, _finger);
    Step();
}

// `Down` runs the first of the three frames and `Step` the other two; the release gets a frame of
// its own.
void Driver::Tap(Target target) {
    Down(target);
    Step(TAP_FRAMES - 1);
    Up();
}

void Driver::Drag(Target from, Target to, Seconds duration) {
    Down(from);
    Move(to, duration);
    Up();
}

void Driver::Type(std::string_view text) {
    for (const char32_t character : engine::DecodeUtf8(text)) {
        if (character == '\n' || character == '\b') {
            Input::FeedKey(character == '\n' ? engine::Key::Enter : engine::Key::Backspace);
        } else {
            Input::FeedText(engine::EncodeUtf8({&character, 1}));
        }
        Step();
    }
}

void Driver::Monkey(Seconds duration) {
    // Lasts for real time, not game time, so how many actions fit in depends on the machine.
    for (const double end = engine::Time::RealNow() + duration; engine::Time::RealNow() < end;) {
        const Vec2 start = RandomPoint();
        if (_monkey.Value() < 0.6F) {
            Tap(start);
        } else {
            // Drawn in a statement of its own, as is the start: the order in which arguments are
            // evaluated is not fixed, and a seed should repeat the same drags.
            const Vec2 stop = RandomPoint();
            Drag(start, stop, _monkey.Range(0.05F, 0.6F));
        }
        // Mostly quick successions, which is where the races are.
        Wait(std::pow(_monkey.Value(), 3.0F) * 1.5F);
    }
}

void Driver::Clock(double seconds) {
    engine::DateTime::SetUtcNow(engine::DateTime::UtcNow().AddSeconds(seconds));
}

// Runs no frame itself, and neither does `Resume`.
void Driver::Pause() {
    Application::SetInBackground(true);
}

void Driver::Resume() {
    Application::SetInBackground(false);
}

void Driver::OpenLink(const std::string& link) {
    Application::OpenLink(link);
    Step();
}

// The window is opened on first use, so a run that never asks for a picture does without one.
void Driver::Draw() {
    if (!_window) {
        _window = std::make_unique<engine::Window>(engine::WindowDef{app::TITLE, _size.x, _size.y, true});
    }
    _window->Draw();
}

void Driver::Shot(const std::string& path) {
    Draw();
    if (!engine::Graphics::SaveScreenshot(path)) {
        throw Failure(fmt::format("'{}' could not be written", path));
    }
}

void Driver::Listen(const std::string& path, Seconds duration) {
    if (!engine::Audio::StartRecording()) {
        throw Failure("the mixer could not be opened");
    }
    Wait(duration);
    if (!engine::Audio::WriteWav(path, engine::Audio::StopRecording())) {
        throw Failure(fmt::format("'{}' could not be written", path));
    }
}

Vec2 Driver::RandomPoint() {
    if (_monkey.Value() < 0.5F) {
        // With nothing to touch, it falls through to a point anywhere on the screen.
        if (const std::vector<Vec2> points = TouchablePoints(); !points.empty()) {
            return points[_monkey.Range(0, static_cast<int>(points.size()))];
        }
    }
    const float x = _monkey.Value();
    return Vec2(x, _monkey.Value()) * engine::Screen::Size();
}

} // namespace drive
