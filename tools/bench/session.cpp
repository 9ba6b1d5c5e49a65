/*
 * Sets up the app in a throwaway home and meters its frames. `ScratchHome` redirects the data and
 * settings folders through the environment, which has to happen before the driver starts the app.
 * `Measure` appends one `Frame` per step to `_frames`, and the medians and `ReportFrames`
 * summarise all of them since the last restart.
 */
#include "tools/bench/session.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/graphics.hpp"
#include "tools/bench/benchmarks.hpp"
#include "tools/bench/gauges.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>

namespace bench {
namespace {

using namespace engine;

const drive::Options OPTIONS;

} // namespace

ScratchHome::ScratchHome(std::string_view settings)
    : _folder(std::filesystem::temp_directory_path() / "pombles-bench-XXXXXX") {
    // Replaces the six X's in the string itself, so `_folder` then holds the real path.
    if (!mkdtemp(_folder.data())) {
        throw std::runtime_error("cannot create " + _folder);
    }
    setenv("XDG_DATA_HOME", (_folder + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (_folder + "/config").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    if (!settings.empty()) {
        std::filesystem::create_directories(_folder + "/config/pombles");
        std::ofstream(_folder + "/config/pombles/settings.json") << settings;
    }
}

ScratchHome::~ScratchHome() {
    // Takes the error instead of an exception, which must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

// Members are built in the order of their declaration: the home first, then the app. They go in
// reverse, so the app has quit before its folder is deleted.
Session::Session(std::string_view settings) : _home(settings), _app(OPTIONS) {
    Audio::OpenDevice();
    Application::Step();
    Show();
}

void Session::Show() {
    _app.Draw();
    Graphics::Finish();
}

void Session::Measure(Seconds duration) {
    for (int left = RoundToInt(duration / Application::FRAME_TIME); left > 0; --left) {
        // Starts with all fields at zero. Growing the vector happens before the counters are read,
        // so it is not charged to the frame.
        Frame& frame = _frames.emplace_back();
        frame.wholeMs = MillisecondsOf([&] {
            const double start = ThreadMilliseconds();
            const std::size_t allocations = AllocationCount();
            Application::Step(Application::FRAME_TIME, [&] {
                Graphics::Draw(OPTIONS.size.x, OPTIONS.size.y);
                const double finishStart = ThreadMilliseconds();
                Graphics::Finish();
                // Takes the wait for the graphics and the driver's share out of the logic time. If
                // the step costs the thread 9 ms, finishing 2 and the driver 1.5, this leaves
                // -3.5, and the line after the step makes it 5.5.
                frame.logicMs -= ThreadMilliseconds() - finishStart + Graphics::Stats().driverMilliseconds;
            });
            frame.logicMs += ThreadMilliseconds() - start;
            frame.allocations += static_cast<double>(AllocationCount() - allocations);
        });
        frame.drawCalls = Graphics::Stats().drawCalls;
    }
}

double Session::MedianLogic() const {
    return Median(Samples(&Frame::logicMs));
}

double Session::MedianWhole() const {
    return Median(Samples(&Frame::wholeMs));
}

// Needs at least one measured frame: without any, the first median throws before the division by
// zero frames is reached.
void Session::ReportFrames() const {
    const std::vector<double> allocations = Samples(&Frame::allocations);
    Report("logic_ms_p50", MedianLogic());
    Report("logic_ms_p99", Percentile(Samples(&Frame::logicMs), 0.99));
    Report("frame_ms_p50", MedianWhole());
    Report("frame_ms_max", std::ranges::max(Samples(&Frame::wholeMs)));
    Report("draw_calls", std::ranges::max(Samples(&Frame::drawCalls)));
    Report("allocations_per_frame",
           std::reduce(allocations.begin(), allocations.end()) / static_cast<double>(allocations.size()));
    Report("peak_mb", PeakMegabytes());
}

std::vector<double> Session::Samples(double Frame::*field) const {
    std::vector<double> samples(_frames.size());
    std::ranges::transform(_frames, samples.begin(), field);
    return samples;
}

} // namespace bench
