#pragma once

#include "engine/scene/component.hpp"
#include "game/foundation/loading/loading_screen_data.hpp"
#include "game/foundation/utils/value_lerp.hpp"

namespace engine {
class Renderer;
}

namespace lumbrook {

class LayoutBase;
class HubLayout;
class ClawLayout;

/// The loading screen. It lives on the persistent carrier: the old scene shows it and the new one hides it. Each way
/// it fades in two stages of 0.55 s, counted in frames so that a slow load never makes it jump.
class TransitionController final : public engine::Component {
public:
    static constexpr engine::Seconds FADE_TIME = 0.55f;
    static constexpr engine::Seconds ANIMATION_INTERVAL = 0.45f;
    static constexpr engine::Seconds MIN_UPDATE_INTERVAL = 0.00834f;
    static constexpr engine::Seconds MAX_UPDATE_INTERVAL = 0.1f;
    using Callback = std::function<void()>;

    struct Definition {
        /// Active exactly while the screen is up.
        engine::Node* root = nullptr;
        /// The background, which stops touches, and the pattern on it.
        engine::Renderer* fade = nullptr;
        engine::Renderer* dots = nullptr;
        HubLayout* hubLayout = nullptr;
        ClawLayout* clawLayout = nullptr;
        /// One for each area.
        std::vector<LoadingScreenData> loadingScreenHomeDataList{};
        std::vector<LoadingScreenData> loadingScreenClawDataList{};
    };

    explicit TransitionController(Definition definition) : _screen(std::move(definition)) {}

    /// Throws before the persistent carrier is up.
    static TransitionController& Instance();
    static void LoadScene(Scene scene);

    bool ScreenVisible() const;
    /// The look of the change under way, or of the last one; none before the first.
    LayoutBase* ActiveLayout() const { return _activeLayout; }
    /// For the scene loader only.
    void ShowLoadingScreen(Scene sceneToLoad, Callback onShown);
    /// False if there is nothing to hide or a fade is running; then neither callback will run.
    bool TryHideLoadingScreen(engine::Seconds delay = 0, Callback onStarted = {}, Callback onCompleted = {});

    void OnCreate() override;
    void OnFirstRun() override;
    void OnUpdate() override;

private:
    void ChooseLayout(Scene sceneToLoad);
    void SetBackgroundAlpha(float alpha) const;
    void StartStage(ValueLerp::Definition stage);
    void AnimateDots();

    Definition _screen;
    LayoutBase* _activeLayout = nullptr;
    ValueLerp _lerp;
    engine::Seconds _dotTimer = 0;
    /// Every fade advances by this much a frame, however long the frame took.
    engine::Seconds _updateInterval = 1.0f / 60;
};

} // namespace lumbrook
