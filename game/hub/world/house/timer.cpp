/*
 * Counts down between two UTC moments and hides its node when the end is reached. Init stores the
 * times, StartTimer moves them past the wait and shows the node, and repeated UpdateTimer calls
 * then refresh fill and text until Completed is raised. Skipped seconds are added to the clock
 * reading, so completion, fill and text all shift together.
 */
#include "game/hub/world/house/timer.hpp"

#include "engine/core/log.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/text/world_text.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds TEXT_INTERVAL = 0.5F;

std::string MinutesAndSeconds(TimeSpan span) {
    // Fractions are dropped and whole hours fall away: 3725 seconds are 62 minutes and 5 seconds,
    // shown as 02:05.
    const auto seconds = static_cast<int>(TotalSeconds(span));
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

} // namespace

void Timer::Init(DateTime startTime, DateTime endTime, int skippedSeconds, std::function<void()> completed,
                 bool startTimer, bool showAdIcon) {
    _initTime = DateTime::UtcNow();
    // Ends the subscription from an earlier Init, whose handler would otherwise be called as well.
    _completedHandler.Renew();
    if (completed) {
        Completed.Subscribe(_completedHandler, std::move(completed));
    }
    _times = {startTime, endTime, skippedSeconds};
    GetNode().SetActive(false);
    _timerStarted = false;
    _parts.adIcon.SetActive(showAdIcon);
    if (startTimer) {
        StartTimer();
    }
}

void Timer::StartTimer() {
    if (!std::exchange(_timerStarted, true)) {
        // If the start comes 7.6 seconds after Init, both ends move by 7, so the length stays the
        // same; a clock that was set back counts as 0.
        const double waited = std::max(0.0, std::trunc(TotalSeconds(DateTime::UtcNow() - _initTime)));
        _times.start = _times.start.AddSeconds(waited);
        _times.end = _times.end.AddSeconds(waited);
    }
    GetNode().SetActive(true);
    _isActive = true;
    UpdateTimer(true);
}

void Timer::UpdateTimer(bool instant) {
    if (!_isActive) {
        return;
    }
    if (HasCompleted()) {
        Completed.Raise();
        _isActive = false;
        GetNode().SetActive(false);
        return;
    }
    _progress = FillAt(CurrentTime());
    _parts.progressFill.SetFillAmount(_progress);
    // The fill moves on each call, whereas the text waits until the frame times added here reach
    // half a second.
    if (!instant && _sinceTextUpdate < TEXT_INTERVAL) {
        _sinceTextUpdate += Time::Delta();
        return;
    }
    _parts.timerText.SetText(GetTimerProgress(0).text);
    _sinceTextUpdate = 0;
}

void Timer::AddSkippedSeconds(int seconds) {
    _times.skippedSeconds += seconds;
    UpdateTimer(true);
}

TimerProgress Timer::GetTimerProgress() const {
    return {_parts.timerText.GetText(), _progress};
}

TimerProgress Timer::GetTimerProgress(int addedTime) const {
    const DateTime then = CurrentTime().AddSeconds(addedTime);
    if (then >= _times.end) {
        return {MinutesAndSeconds({}), 1};
    }
    return {MinutesAndSeconds(_times.end - then), FillAt(then)};
}

DateTime Timer::CurrentTime() const {
    return DateTime::UtcNow().AddSeconds(_times.skippedSeconds);
}

float Timer::FillAt(DateTime time) const {
    // With 600 seconds in total and 150 of them gone, the fill is 0.25.
    const auto total = static_cast<float>(TotalSeconds(_times.end - _times.start));
    return InverseLerp(0, total, static_cast<float>(TotalSeconds(time - _times.start)));
}

} // namespace lumbrook::hub
