#include "game/foundation/ui/fitting/aspect_ratio_manager.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/graphics/image.hpp"
#include "game/foundation/ui/fitting/canvas_helper.hpp"

namespace lumbrook {

using namespace engine;

void AspectRatioManager::OnCreate() {
    for (ui::Image* image : _fitted.imageBackground) {
        _images.push_back({image, image->GetRect().Size()});
    }
    for (SpriteRenderer* sprite : _fitted.spriteBackgrounds) {
        _sprites.push_back({sprite, sprite->GetNode().LocalScale(), false});
    }
    for (SpriteRenderer* sprite : _fitted.preservableSpriteBackgrounds) {
        _sprites.push_back({sprite, sprite->GetNode().LocalScale(), true});
    }
}

void AspectRatioManager::OnActivate() {
    TryUpdateAssets();
    _listener = StartRoutine(WatchScreen());
}

void AspectRatioManager::OnDeactivate() {
    _listener.Stop();
}

Routine AspectRatioManager::WatchScreen() {
    while (true) {
        co_await NextFrame();
        TryUpdateAssets();
    }
}

bool AspectRatioManager::TryUpdateAspect() {
    if (Screen::Size() == _lastScreenSize && Screen::GetOrientation() == _lastScreenOrientation &&
        Screen::SafeArea() == _lastSafeArea) {
        return false;
    }
    _lastScreenSize = Screen::Size();
    _lastScreenOrientation = Screen::GetOrientation();
    _lastSafeArea = Screen::SafeArea();
    _currentAspect = MainCamera().Aspect();
    return true;
}

void AspectRatioManager::TryUpdateAssets() {
    if (TryUpdateAspect()) {
        UpdateAssets();
        AspectChanged.Raise(_currentAspect);
    }
}

void AspectRatioManager::UpdateAssets() {
    for (ui::CanvasScaler* scaler : _fitted.scalers) {
        const Vec2 reference = scaler->ReferenceResolution();
        scaler->SetMatch(_currentAspect < reference.x / reference.y ? 0.0f : 1.0f);
    }
    for (CanvasHelper* helper : _fitted.safeAreaHelpers) {
        helper->UpdateSafeArea();
    }
    for (const ImageBackground& background : _images) {
        FillCameraWidth(background);
    }
    for (const SpriteBackground& background : _sprites) {
        FillCameraWidth(background);
    }
}

void AspectRatioManager::FillCameraWidth(const ImageBackground& background) const {
    // Below the reference aspect the canvas grows in height, which the picture has to cover as well.
    const Vec2 canvas = glm::max(
        REFERENCE_RESOLUTION, Vec2(REFERENCE_RESOLUTION.y * _currentAspect, REFERENCE_RESOLUTION.x / _currentAspect));
    const Vec2 shortfall = canvas / background.originalSize;
    background.image->GetRect().SetSize(background.originalSize * std::max({1.0f, shortfall.x, shortfall.y}));
}

void AspectRatioManager::FillCameraWidth(const SpriteBackground& background) const {
    Node& node = background.sprite->GetNode();
    node.SetLocalScale(background.originalScale);
    const float width = background.sprite->WorldBounds().Size().x;
    const float visibleWidth = MainCamera().ViewSizeAt(MainCamera().WorldToViewport(node.Position()).z).x;
    if (width > 0 && width < visibleWidth) {
        const float growth = visibleWidth / width;
        node.SetLocalScale(background.originalScale * Vec3(growth, background.preservesHeight ? 1 : growth, 1));
    }
}

} // namespace lumbrook
