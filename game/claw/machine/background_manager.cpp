#include "game/claw/machine/background_manager.hpp"

#include "engine/render/renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/claw/machine/background_touch_listener.hpp"
#include "game/claw/machine/scenery.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

} // namespace

void BackgroundManager::Init(const LoadableBackgroundObjects& objects, const Node& targetForParallax) {
    _parts.fadeRenderer->SetColor(_parts.fadeOutColor);
    _parts.fadeRenderer->SetEnabled(false);
    loadableObjects = GetNode().AddChild("Scenery").Add<Scenery>(objects);
    loadableObjects->Init(targetForParallax);
}

void BackgroundManager::UnloadBackground() {
    if (loadableObjects) {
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
    _parts.touchListener->GetNode().SetActive(isEnabled);
}

void BackgroundManager::ToggleFade(bool isEnabled, FadeColor color) {
    Renderer& fade = *_parts.fadeRenderer;
    const Color dimmed = color == FadeColor::Blue ? _parts.fadeInBlue : _parts.fadeInPurple;
    tween::Kill(fade);
    fade.SetEnabled(true);
    fade.SetColor(isEnabled ? _parts.fadeOutColor : dimmed);
    tween::Tint(fade, isEnabled ? dimmed : _parts.fadeOutColor, BackgroundManager::FADE_DURATION)
        .OnComplete([&fade, isEnabled] { fade.SetEnabled(isEnabled); });
}

} // namespace lumbrook::claw
