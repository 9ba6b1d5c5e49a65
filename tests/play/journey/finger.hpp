#pragma once

#include "tools/drive/driver.hpp"

#include <vector>

namespace journey {

/// A young child's finger: it takes its time, and does not always choose the same. Every act of the player goes
/// through it, and so through real touch input.
class Finger {
public:
    Finger(drive::Driver& app, std::uint64_t seed) : _app(app), _whim(seed) {}

    /// The moment that a child takes between two things.
    void Ponder();
    void Wait(engine::Seconds duration) { _app.Wait(duration); }
    /// Taps once, and ponders.
    void Press(drive::Target target);
    /// One tap of a row of them.
    void Drum(drive::Target target);
    /// False if the button is hidden or covered.
    bool TryPress(std::string_view button);
    void Swipe(engine::Vec2 from, engine::Vec2 to);

    /// Puts the finger down, lets `steer` say in each frame how far it still has to go, and lifts it once it is there
    /// or `steer` gives none. It keeps off the interface, where a drag would end.
    void Carry(engine::Vec2 from, const std::function<std::optional<engine::Vec2>()>& steer);

    float Between(float low, float high) { return _whim.Range(low, high); }
    template <class T>
    T* AnyOf(const std::vector<T*>& things) {
        return things.empty() ? nullptr : things[_whim.Range(0, static_cast<int>(things.size()))];
    }

private:
    drive::Driver& _app;
    engine::RandomStream _whim;
};

} // namespace journey
