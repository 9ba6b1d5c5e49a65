#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/node.hpp"
#include "engine/time/date_time.hpp"

#include <functional>

namespace engine {
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace lumbrook::hub {

/// When a capsule's wait begins and ends, in UTC. Skipping moves the present, not the end.
struct HatchTimes {
    engine::DateTime start;
    engine::DateTime end;
    int skippedSeconds = 0;
};

struct TimerProgress {
    /// The minutes and seconds that are left; hours are not shown.
    std::string text;
    float fill = 0;
};

/// The countdown on a capsule. It runs on the UTC clock, so it goes on while the app is closed.
class Timer final : public engine::Component {
public:
    struct Definition {
        engine::WorldText& timerText;
        engine::SpriteRenderer& progressFill;
        engine::Node& adIcon;
    };

    engine::Event<> Completed;

    explicit Timer(const Definition& definition) : _parts(definition) {}

    /// Sets the timer up hidden, and starts it when `startTimer`. `completed` replaces whatever was to be called when
    /// it runs out.
    void Init(engine::DateTime startTime, engine::DateTime endTime, int skippedSeconds, std::function<void()> completed,
              bool startTimer, bool showAdIcon);
    /// The first start does not count the whole seconds that have passed since `Init`.
    void StartTimer();
    /// Unless `instant`, the text is refreshed only twice a second.
    void UpdateTimer(bool instant);
    void AddSkippedSeconds(int seconds);

    /// Counting and shown.
    bool IsActive() const { return _isActive; }
    bool HasCompleted() const { return CurrentTime() >= _times.end; }
    engine::DateTime StartTime() const { return _times.start; }
    engine::DateTime EndTime() const { return _times.end; }
    /// The fill of the last update, from 0 to 1.
    float Progress() const { return _progress; }
    int SkippedSeconds() const { return _times.skippedSeconds; }
    /// What it shows now.
    TimerProgress GetTimerProgress() const;
    /// What it would show with more seconds skipped.
    TimerProgress GetTimerProgress(int addedTime) const;

private:
    engine::DateTime CurrentTime() const;
    float FillAt(engine::DateTime time) const;

    Definition _parts;
    HatchTimes _times;
    engine::DateTime _initTime;
    engine::Seconds _sinceTextUpdate = 0;
    float _progress = 0;
    /// Holds the subscription of the handler that `Init` gave.
    engine::Lifetime _completedHandler;
    bool _timerStarted = false;
    bool _isActive = false;
};

} // namespace lumbrook::hub
