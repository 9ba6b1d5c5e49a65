/*
 * Refits the scene whenever the screen's size, orientation or safe area changes. OnCreate records
 * the backgrounds as they were laid out, OnActivate does the first fit, and a routine then checks
 * once a frame. Each change passes through TryUpdateAssets, which runs the virtual UpdateAssets
 * and then raises AspectChanged, so listeners find the canvases and backgrounds already fitted.
 */
#include "game/foundation/ui/fitting/aspect_ratio_manager.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/graphics/image.hpp"
#include "game/foundation/ui/fitting/canvas_helper.hpp"
#include "game/foundation/utils/engine_extensions.hpp"

namespace lumbrook {

using namespace engine;

// The originals are stored in the same order as the lists in _fitted, and the refits pair them by
// index. They have to be taken before the first refit, or later ones would build on sizes that
// were already changed.
void AspectRatioManager::OnCreate() {
    for (ui::Image* image : _fitted.imageBackground) {
        _originalImageSizes.push_back(image->GetRect().Size());
    }
    const auto capture = [](const std::vector<SpriteRenderer*>& sprites) {
        std::vector<OriginalSpriteRendererData> originals;
        for (const SpriteRenderer* sprite : sprites) {
            originals.push_back({sprite->GetNode().LocalScale(), sprite->WorldBounds()});
        }
        return originals;
    };
    _originalSpriteRendererData = capture(_fitted.spriteBackgrounds);
    _originalPreservablesSpriteRendererData = capture(_fitted.preservableSpriteBackgrounds);
}

void AspectRatioManager::OnActivate() {
    TryUpdateAssets();
    const bool fitsAnything = !_fitted.scalers.empty() || !_fitted.imageBackground.empty() ||
                              !_fitted.spriteBackgrounds.empty() || !_fitted.preservableSpriteBackgrounds.empty();
    if (fitsAnything && !_listener) {
        _listener = StartRoutine(WatchScreen());
    }
}

void AspectRatioManager::OnDeactivate() {
    _listener.Stop();
}

Routine AspectRatioManager::WatchScreen() {
    while (true) {
        // Waits first, since OnActivate has just checked this frame.
        co_await NextFrame();
        TryUpdateAssets();
    }
}

bool AspectRatioManager::TryUpdateAspect() {
    // Size alone is not enough: turning a phone from one landscape side to the other keeps the
    // size but moves the notch. The last size starts at zero, so the first check on a real screen
    // counts as a change.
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
        // Matches the width on screens narrower than the reference and the height on the others.
        // For 2048 by 1536 the limit is about 1.33, so an aspect of 1.25 gives 0 and one of 2.17
        // gives 1.
        scaler->SetMatch(_currentAspect < reference.x / reference.y ? 0.0f : 1.0f);
    }
    for (CanvasHelper* helper : _fitted.safeAreaHelpers) {
        helper->UpdateSafeArea();
    }
    // Relies on OnCreate having run, as it stores one size for each of these images.
    for (std::size_t k = 0; k < _fitted.imageBackground.size(); ++k) {
        ui::Image& image = *_fitted.imageBackground[k];
        ImageExtensions::TryFillCameraWidth(image, MainCamera().PixelSize(), _originalImageSizes[k],
                                            image.KeepsAspect());
    }
    FillCameraWidth(_fitted.spriteBackgrounds, _originalSpriteRendererData, false);
    FillCameraWidth(_fitted.preservableSpriteBackgrounds, _originalPreservablesSpriteRendererData, true);
}

void AspectRatioManager::FillCameraWidth(const std::vector<SpriteRenderer*>& sprites,
                                         const std::vector<OriginalSpriteRendererData>& originals,
                                         bool preserveHeight) const {
    // Stops at the shorter list, so without recorded originals no sprite is touched.
    for (std::size_t k = 0; k < std::min(sprites.size(), originals.size()); ++k) {
        SpriteRendererExtensions::TryFillCameraWidth(*sprites[k], MainCamera(), originals[k].scale, originals[k].bounds,
                                                     preserveHeight);
    }
}

} // namespace lumbrook
