/*
 * Builds and removes the scenery, passes the frame update on to it, and fades a coloured veil in
 * and out.
 */
#include "game/claw/machine/background_manager.hpp"

#include "engine/render/renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/claw/machine/background_touch_listener.hpp"
#include "game/claw/machine/scenery.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

} // namespace

void BackgroundManager::Init(const LoadableBackgroundObjects::Definition& objects, const Node& targetForParallax) {
    fadeRenderer->SetColor(fadeOutColor);
    fadeRenderer->SetEnabled(false);
    loadableObjects = GetNode().AddChild("Scenery").Add<LoadableBackgroundObjects>(objects);
    loadableObjects->Init(targetForParallax);
}

void BackgroundManager::UnloadBackground() {
    if (loadableObjects) {
        // Destroying the node takes the layers below it along. The cleared reference turns later
        // updates and a second unload into no-ops.
        loadableObjects->GetNode().Destroy();
        loadableObjects = nullptr;
    }
}

void BackgroundManager::UpdateManually() {
    if (loadableObjects) {
        loadableObjects->UpdateManually();
    }
}

void BackgroundManager::ToggleTouchListener(bool isEnabled) {
    touchListener->GetNode().SetActive(isEnabled);
}

Color BackgroundManager::FadeColorOf(FadeColor color) const {
    switch (color) {
    case FadeColor::Purple: return fadeInPurple;
    case FadeColor::Blue: return fadeInBlue;
    }
    return Color{0, 0, 0, 0};
}

void BackgroundManager::ToggleFade(bool isEnabled, FadeColor color) {
    Renderer& fade = *fadeRenderer;
    const Color dimmed = FadeColorOf(color);
    // An earlier fade that still ran would fight over the colour, and its end could set the wrong
    // enabled state.
    tween::Kill(fade);
    // The veil has to be drawn during both directions; only the end of a fade-out switches it off.
    fade.SetEnabled(true);
    fade.SetColor(isEnabled ? fadeOutColor : dimmed);
    tween::Tint(fade, isEnabled ? dimmed : fadeOutColor, BackgroundManager::FADE_DURATION)
        .OnComplete([&fade, isEnabled] { fade.SetEnabled(isEnabled); });
}

} // namespace lumbrook::claw
