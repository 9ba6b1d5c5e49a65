#include "tools/bench/benchmarks.hpp"

#include "engine/scene/scenes.hpp"
#include "tools/bench/gauges.hpp"
#include "tools/bench/session.hpp"

#include <cstdlib>
#include <stdexcept>

namespace bench {
namespace {

using namespace engine;

/// The analytics service refuses its configuration, so the client never starts and holds what it is given.
constexpr std::string_view SETTINGS = R"({"stand_ins": {"server_faults": {"/api/v1/config": "Fail"}}})";
constexpr int DEFAULT_MINUTES = 10;

/// A component of the game gone wrong: it throws in every frame.
class Thrower final : public Component {
public:
    void OnUpdate() override { throw std::runtime_error("A component that fails in every frame"); }
};

int Minutes() {
    const char* minutes = std::getenv("POMBLES_OUTAGE_MINUTES");
    return minutes ? std::max(std::atoi(minutes), 1) : DEFAULT_MINUTES;
}

} // namespace

void RunOutage() {
    Session session(SETTINGS);
    session.App().Until("PlayButton");
    Node& thrower = Scenes::Root().AddChild("Thrower");
    thrower.MakePersistent();
    thrower.Add<Thrower>();
    for (int minute = 1; minute <= Minutes(); ++minute) {
        session.Restart();
        session.Measure(60);
        // The thread's own time, which the machine's other work does not add to, and the time on the wall.
        Report(fmt::format("minute_{}_logic_ms_p50", minute), session.MedianLogic());
        Report(fmt::format("minute_{}_frame_ms_p50", minute), session.MedianWhole());
        Report(fmt::format("minute_{}_resident_mb", minute), ResidentMegabytes());
        Report(fmt::format("minute_{}_heap_mb", minute), HeapMegabytes());
    }
    Report("peak_mb", PeakMegabytes());
}

} // namespace bench
