#pragma once

#include "tools/drive/driver.hpp"

#include <vector>

namespace bench {

/// Empty data and settings folders that stand in for the user's while it lives.
class ScratchHome {
public:
    /// `settings` is the text of the settings file, if any.
    explicit ScratchHome(std::string_view settings = {});
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;
    ~ScratchHome();

private:
    std::string _folder;
};

/// The whole app as a new player's, drawn offscreen and mixed into a silent device, with meters on its frames.
class Session {
public:
    explicit Session(std::string_view settings = {});

    drive::Driver& App() { return _app; }
    /// Draws the present state to the last pixel.
    void Show();
    /// Runs, draws and measures frames.
    void Measure(engine::Seconds duration);
    /// Forgets the frames measured so far.
    void Restart() { _frames.clear(); }

    double MedianLogic() const;
    double MedianWhole() const;
    void ReportFrames() const;

private:
    struct Frame {
        double logicMs;
        double wholeMs;
        double allocations;
        double drawCalls;
    };

    std::vector<double> Samples(double Frame::*field) const;

    ScratchHome _home;
    drive::Driver _app;
    std::vector<Frame> _frames;
};

} // namespace bench
