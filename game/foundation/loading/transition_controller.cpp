/*
 * Fades the loading screen in and out and picks its look. Showing runs the background first, then
 * the layout; hiding runs them in reverse, then clears the layout and switches the root off. Both
 * share the single _lerp, the second stage being started by the first one's completion, and
 * OnUpdate moves it on. The root's active flag is the state that showing and hiding check first,
 * and ChooseLayout sets _activeLayout before anything animates.
 */
#include "game/foundation/loading/transition_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "game/foundation/loading/layout_base.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/ui/global_message.hpp"
#include "game/foundation/utils/enum_converter.hpp"

#include <algorithm>

namespace lumbrook {
namespace {

using namespace engine;

constinit Ref<TransitionController> instance;

} // namespace

TransitionController& TransitionController::Instance() {
    return *instance;
}

void TransitionController::OnCreate() {
    // The first one stays the instance; a later copy changes nothing while it lives.
    if (!instance) {
        instance = this;
    }
}

void TransitionController::OnFirstRun() {
    // Taken from the target rate, not measured. 60 gives about 0.0167 s, so a stage of 0.55 s
    // takes some 33 frames; 240 would give 0.0042 and is raised to 0.00834; 5 would give 0.2 and
    // is cut to 0.1.
    _updateInterval =
        std::clamp(1.0f / static_cast<float>(Application::TargetFrameRate()), MIN_UPDATE_INTERVAL, MAX_UPDATE_INTERVAL);
}

void TransitionController::LoadScene(Scene scene) {
    Scenes::Load(NameOf(scene));
}

bool TransitionController::ScreenVisible() const {
    return _screen.root->IsActiveSelf();
}

void TransitionController::ShowLoadingScreen(Scene sceneToLoad, Callback onShown) {
    if (ScreenVisible()) {
        Log::Warning("Loading screen already visible!");
        return;
    }
    GlobalMessage::HideIfShown();
    // Done while the root is still off, so the layout is filled and transparent by the time it can
    // be seen.
    ChooseLayout(sceneToLoad);
    _screen.root->SetActive(true);
    SetBackgroundAlpha(0);

    // onShown waits for both stages, about 1.1 s at the target rate.
    const auto showLayout = [this, onShown = std::move(onShown)] {
        StartStage({.onUpdate = [this](float alpha) { _activeLayout->SetImageAlpha(alpha); }, .onComplete = onShown});
    };
    StartStage({.ease = Ease::OutSine,
                .onUpdate = [this](float alpha) { SetBackgroundAlpha(alpha); },
                .onComplete = showLayout});
}

bool TransitionController::TryHideLoadingScreen(Seconds delay, Callback onStarted, Callback onCompleted) {
    if (!ScreenVisible()) {
        return false;
    }
    // Also true while the screen fades in, so a hide is refused until the showing is done.
    if (_lerp.IsLerping()) {
        Log::Warning("Loading screen is already being hidden!");
        return false;
    }
    // The root goes off before onCompleted runs, so that callback can already ask for the next
    // scene.
    const auto finish = [this, onCompleted = std::move(onCompleted)] {
        _activeLayout->ClearData();
        _screen.root->SetActive(false);
        if (onCompleted) {
            onCompleted();
        }
    };
    const auto hideBackground = [this, finish] {
        StartStage({.onUpdate = [this](float gone) { SetBackgroundAlpha(1 - gone); }, .onComplete = finish});
    };
    // `gone` rises from 0 to 1 and the alpha is what is left: 0.25 gone means 0.75. The delay
    // applies to this stage only.
    StartStage({.delay = delay,
                .ease = Ease::OutSine,
                .onStart = std::move(onStarted),
                .onUpdate = [this](float gone) { _activeLayout->SetImageAlpha(1 - gone); },
                .onComplete = hideBackground});
    return true;
}

void TransitionController::ChooseLayout(Scene sceneToLoad) {
    HubAreaType area{};
    const bool hub = EnumConverter::HubFromScene(sceneToLoad, area);
    const auto& looks = hub ? _screen.loadingScreenHomeDataList : _screen.loadingScreenClawDataList;
    // A scene that is no hub does not name an area, so the player's current one decides.
    if (!hub) {
        area = PlayerData().CurrentArea();
    }
    const auto look = std::ranges::find(looks, area, &LoadingScreenData::AreaType);

    _activeLayout = hub ? static_cast<LayoutBase*>(_screen.hubLayout) : _screen.clawLayout;
    _screen.hubLayout->GetNode().SetActive(hub);
    _screen.clawLayout->GetNode().SetActive(!hub);
    // Without a look of its own the screen still comes up, with the caption and dots on the last colours.
    if (look == looks.end()) {
        engine::Log::Error("No loading screen look for {} on the way to {}", area, sceneToLoad);
        _activeLayout->ApplyData(LoadingScreenData{.area = area});
    } else {
        _activeLayout->ApplyData(*look);
        _screen.fade->SetVerticalGradient(look->TopGradientColor(), look->BottomGradientColor());
    }
    // ApplyData makes only the pictures transparent; the caption and dots need it too.
    _activeLayout->SetImageAlpha(0);
}

void TransitionController::SetBackgroundAlpha(float alpha) const {
    _screen.fade->SetAlpha(alpha);
    _screen.dots->SetAlpha(alpha);
}

// Sets duration and step for both stages of either fade, over whatever the caller put there.
void TransitionController::StartStage(ValueLerp::Definition stage) {
    stage.duration = FADE_TIME;
    stage.timeStep = _updateInterval;
    _lerp.StartLerp(std::move(stage));
}

void TransitionController::OnUpdate() {
    // Moved on before the test below: if this finishes the hiding, the root is off and the cleared
    // layout is not stepped. The dots count only while nothing fades, which includes the wait
    // before a hide.
    _lerp.UpdateManually();
    if (ScreenVisible() && (!_lerp.IsLerping() || _lerp.IsDelayed())) {
        AnimateDots();
    }
}

void TransitionController::AnimateDots() {
    // With a step of 0.1 the timer reads 0.5 after five calls, so the sixth adds a dot; the 0.05
    // left over is dropped.
    if (_dotTimer >= ANIMATION_INTERVAL) {
        _dotTimer = 0;
        _activeLayout->AnimateStep();
    }
    _dotTimer += _updateInterval;
}

} // namespace lumbrook
