#pragma once

#include "engine/scene/component.hpp"

#include <string>

namespace engine::ui {
class Text;
}

namespace quillora {

/// Measures a scene's frame rate for ten seconds and reports it, once per install and location. While the debug console
/// is open it shows the result on the screen instead.
class SceneFPSTracker final : public engine::Component {
public:
    static constexpr engine::Seconds DEFAULT_DELAY = 5;
    static constexpr engine::Seconds DEFAULT_MEASURE_DURATION = 10;
    static constexpr engine::Seconds DEFAULT_TEXT_SHOW_DURATION = 10;
    /// The analytics category of the old reports; nothing reads it now.
    static constexpr std::string_view DEFAULT_CATEGORY = "FPS";

    /// The location "default" stands for the scene's name.
    explicit SceneFPSTracker(bool autoStart = true, std::string locationName = "default")
        : autoStart(autoStart), locationName(std::move(locationName)) {}

    /// The live tracker; there is at most one.
    static inline engine::Ref<SceneFPSTracker> instance;

    void StartMeasuring(engine::Seconds delay = DEFAULT_DELAY);
    void StartMeasuring(engine::Seconds delay, std::string location);
    void StopMeasuring(bool shouldTrack);
    void HideDebugText();
    bool IsAlreadyTracked() const;
    std::string GetTrackingLocation() const;
    /// The saved-data key that marks the location as reported.
    std::string GetFormattedSaveKey() const;

    void OnCreate() override;
    void OnFirstRun() override;
    void OnUpdate() override;

    bool autoStart;
    std::string locationName;
    bool measuringInProgress = false;
    int framesElapsed = 0;
    float measureTime = 0;
    engine::ui::Text* debugText = nullptr;

private:
    engine::Routine BeginAfter(engine::Seconds delay);
    void TryTrackEvent();
    engine::Routine ShowOnScreen(std::string message);
};

} // namespace quillora
