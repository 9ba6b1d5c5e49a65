#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/random.hpp"
#include "engine/time/date_time.hpp"
#include "engine/time/time.hpp"

namespace engine {
class Node;
class Window;
} // namespace engine

namespace drive {

/// A step that could not be carried out.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    std::uint64_t seed = 1;
    engine::Vec2i size{1280, 720};
    /// Where the UTC clock starts; the system's time unless given.
    std::optional<engine::DateTime> now;
    std::string launchLink;
};

/// A place to touch: screen pixels (y up), or an active node by its name or the end of its path.
class Target {
public:
    Target(engine::Vec2 point) : _point(point) {}
    Target(const engine::Node& node);
    /// "x,y", or a node.
    Target(std::string_view text);
    Target(const char* text) : Target(std::string_view(text)) {}
    Target(const std::string& text) : Target(std::string_view(text)) {}

    engine::Vec2 Point() const { return _point; }

private:
    engine::Vec2 _point;
};

/// Runs the whole real app offscreen, at 1/60 s a frame and as fast as it can. It draws only when asked, and lets
/// file and HTTP work finish between frames. The app starts with it and quits normally with it; one per process.
class Driver {
public:
    static constexpr engine::Seconds DEFAULT_PATIENCE = 30;

    explicit Driver(const Options& options = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    void Step(int frames = 1);
    void Wait(engine::Seconds duration);
    /// Whether the condition came true in time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, engine::Seconds patience = DEFAULT_PATIENCE);
    /// Waits for an active node, or a scene, of this name.
    engine::Node& Until(std::string_view name, engine::Seconds patience = DEFAULT_PATIENCE);
    /// Goes straight to a scene, with no loading screen.
    void Load(std::string_view scene);

    // All of these go through real touch input.
    void Down(Target target);
    void Move(Target target, engine::Seconds duration);
    void Up();
    void Tap(Target target);
    void Drag(Target from, Target to, engine::Seconds duration);
    /// "\n" presses Enter and "\b" Backspace.
    void Type(std::string_view text);
    /// Random taps and drags, half of them aimed at things that take touches.
    void Monkey(engine::Seconds duration);

    /// Moves the UTC clock on.
    void Clock(double seconds);
    void Pause();
    void Resume();
    /// A link reaches the running app, as from a second start; runs the frame that announces it.
    void OpenLink(const std::string& link);

    /// Draws the present state.
    void Draw();
    void Shot(const std::string& path);
    /// Runs for a while and writes what the mixer played.
    void Listen(const std::string& path, engine::Seconds duration);

private:
    engine::Vec2 RandomPoint();

    engine::Vec2i _size;
    engine::RandomStream _monkey;
    engine::Vec2 _finger{0};
    /// Opened for the first picture.
    std::unique_ptr<engine::Window> _window;
};

} // namespace drive
