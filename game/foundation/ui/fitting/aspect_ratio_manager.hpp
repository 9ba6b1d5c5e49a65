#pragma once

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/bounds.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace engine {
class Camera;
class SpriteRenderer;
namespace ui {
class CanvasScaler;
class Image;
} // namespace ui
} // namespace engine

namespace lumbrook {

class CanvasHelper;

/// The size that the game's canvases are laid out for. Wider screens gain width and narrower ones height.
inline constexpr engine::Vec2 REFERENCE_RESOLUTION{2048, 1536};

/// Keeps a scene's canvases, safe areas and backgrounds fitted to the screen. Overrides of its hooks call it first.
class AspectRatioManager : public engine::Component {
public:
    struct Definition {
        engine::Camera* mainCamera = nullptr;
        std::vector<engine::ui::CanvasScaler*> scalers{};
        std::vector<CanvasHelper*> safeAreaHelpers{};
        /// Backgrounds grow when the screen is wider than they are; the preservable ones only sideways.
        std::vector<engine::ui::Image*> imageBackground{};
        std::vector<engine::SpriteRenderer*> spriteBackgrounds{};
        std::vector<engine::SpriteRenderer*> preservableSpriteBackgrounds{};
    };

    /// After each refit, with the new aspect.
    engine::Event<float> AspectChanged;

    explicit AspectRatioManager(Definition definition) : _fitted(std::move(definition)) {}

    engine::Camera& MainCamera() const { return *_fitted.mainCamera; }
    float CurrentAspect() const { return _currentAspect; }

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    virtual void UpdateAssets();

private:
    /// As the background was when the scene was made; every refit starts from it.
    struct OriginalSpriteRendererData {
        engine::Vec3 scale;
        engine::Bounds bounds;
    };

    engine::Routine WatchScreen();
    /// Notes the screen as it is now; false if nothing changed since the last time.
    bool TryUpdateAspect();
    void TryUpdateAssets();
    void FillCameraWidth(const std::vector<engine::SpriteRenderer*>& sprites,
                         const std::vector<OriginalSpriteRendererData>& originals, bool preserveHeight) const;

    Definition _fitted;
    std::vector<engine::Vec2> _originalImageSizes;
    std::vector<OriginalSpriteRendererData> _originalSpriteRendererData;
    std::vector<OriginalSpriteRendererData> _originalPreservablesSpriteRendererData;
    engine::RoutineHandle _listener;
    engine::Vec2 _lastScreenSize{0};
    engine::Orientation _lastScreenOrientation = engine::Orientation::LandscapeLeft;
    engine::Rect _lastSafeArea;
    float _currentAspect = 0;
};

} // namespace lumbrook
