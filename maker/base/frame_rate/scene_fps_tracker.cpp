/*
 * Counts frames and time over a fixed span and turns them into one average for a location. A start
 * only launches a routine; after its delay the routine checks the saved mark and raises
 * `measuringInProgress`, and from then on `OnUpdate` gathers the sums. Once the span is full,
 * `OnUpdate` stops the measure, which reports the average and clears the sums for the next one.
 * The mark is saved only along with a sent report, so a result shown on the screen leaves the
 * location open.
 */
#include "maker/base/frame_rate/scene_fps_tracker.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/builders.hpp"
#include "maker/base/analytics/quill_pulse_listener.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "maker/base/startup/overlay_orders.hpp"
#include "maker/base/system/time_utils.hpp"

namespace quillora {
namespace {

namespace ui = engine::ui;
using engine::Log;

ui::Text& BuildDebugText(engine::Node& parent) {
    auto& canvas = ui::AddCanvas(parent, {.name = "FPS measure container", .order = overlay_order::DEBUG_TEXT});
    return ui::AddText(canvas, {.anchor = ui::TopRight,
                                .position = {-230, -200},
                                .fontSize = 30,
                                .outline = {3, engine::colors::BLACK},
                                .wraps = false});
}

} // namespace

void SceneFPSTracker::OnCreate() {
    if (instance) {
        Log::Warning("Found another SceneFPSTracker instance, destroying this script...");
        DestroyComponent();
    } else {
        instance = this;
    }
}

void SceneFPSTracker::OnFirstRun() {
    if (autoStart) {
        StartMeasuring();
    }
}

void SceneFPSTracker::OnUpdate() {
    if (!measuringInProgress) {
        return;
    }
    // Checked before the frame is added, so the frame that ends the measure is not counted. The
    // sum may overshoot the span by part of a frame, which is why the average divides by the
    // measured time and not by the constant.
    if (measureTime >= DEFAULT_MEASURE_DURATION) {
        return StopMeasuring(true);
    }
    ++framesElapsed;
    measureTime += TimeUtils::capped_unscaled_delta_time();
}

void SceneFPSTracker::StartMeasuring(engine::Seconds delay) {
    engine::StartAsync(this, BeginAfter(delay));
}

void SceneFPSTracker::StartMeasuring(engine::Seconds delay, std::string location) {
    locationName = std::move(location);
    StartMeasuring(delay);
}

engine::Routine SceneFPSTracker::BeginAfter(engine::Seconds delay) {
    co_await engine::WaitSeconds(delay);
    // Asked after the wait, because the scene, and with it the default location, may have changed
    // by then.
    if (IsAlreadyTracked()) {
        Log::Info("FPS already tracked in '{}'", GetTrackingLocation());
    } else {
        Log::Info("Started measuring FPS for '{}'", GetTrackingLocation());
        measuringInProgress = true;
    }
}

void SceneFPSTracker::StopMeasuring(bool shouldTrack) {
    // Nothing is reported for a measure that no time has passed in: its average would divide by zero.
    if (std::exchange(measuringInProgress, false) && shouldTrack && measureTime > 0) {
        TryTrackEvent();
    }
    framesElapsed = 0;
    measureTime = 0;
}

void SceneFPSTracker::TryTrackEvent() {
    const std::string location = GetTrackingLocation();
    // 600 frames in 10 seconds give 60. `StopMeasuring` has already ruled out a time of zero.
    const int average = engine::RoundToInt(static_cast<float>(framesElapsed) / measureTime);
    if (DebugConsole::console_open) {
        StartRoutine(ShowOnScreen(
            fmt::format("'{}' average FPS: {}. Measure duration: {}s.", location, average, DEFAULT_MEASURE_DURATION)));
    } else if (IsAlreadyTracked()) {
        Log::Info("FPS already tracked in '{}'. This should never happen.", location);
    } else {
        QuillPulseListener::TrackLocationFPS(location, average);
        SavedData::SetInt(GetFormattedSaveKey(), 1);
        Log::Info("FPS tracked successfully for '{}'", location);
    }
}

// Takes the text by value, since the routine can outlast the caller's temporary string.
engine::Routine SceneFPSTracker::ShowOnScreen(std::string message) {
    Log::Info("{}", message);
    // Built for the first message only; later ones reuse the text, which is hidden in between.
    if (!debugText) {
        debugText = &BuildDebugText(GetNode());
    }
    debugText->SetText(message);
    debugText->GetNode().SetActive(true);
    co_await engine::WaitSeconds(DEFAULT_TEXT_SHOW_DURATION);
    HideDebugText();
}

void SceneFPSTracker::HideDebugText() {
    if (debugText) {
        debugText->GetNode().SetActive(false);
    }
}

bool SceneFPSTracker::IsAlreadyTracked() const {
    return SavedData::HasKey(GetFormattedSaveKey());
}

std::string SceneFPSTracker::GetTrackingLocation() const {
    // ` Default ` counts as well. Any other name is returned as given, with its spaces.
    const bool is_default = engine::EqualsIgnoringCase(engine::Trim(locationName), "default");
    return is_default ? engine::Scenes::CurrentName() : locationName;
}

// With the default location in a scene named `Menu` this gives `tracked FPS_Menu`. A changed
// prefix would leave the old marks unfound, and their locations would be reported again.
std::string SceneFPSTracker::GetFormattedSaveKey() const {
    return "tracked FPS_" + GetTrackingLocation();
}

} // namespace quillora
