#pragma once

#include "engine/core/pool.hpp"
#include "game/foundation/loading/loading_screen_element.hpp"

namespace engine {
class Renderer;
}

namespace lumbrook {

/// What a loading screen shows over its background: pooled pictures, a caption and dots that count up.
class LayoutBase final : public engine::Component {
public:
    LayoutBase(engine::Renderer& loadingImage, std::vector<engine::Renderer*> loadingDots);

    /// Adds the pictures, transparent.
    void ApplyData(const LoadingScreenData& data);
    void ClearData();
    void SetImageAlpha(float alpha);
    /// One more dot, and every other time the pictures' next frames.
    void AnimateStep();

private:
    void ShowDots(int count);

    engine::Renderer& _loadingImage;
    std::vector<engine::Renderer*> _loadingDots;
    engine::Pool<LoadingScreenElement> _elementsPool;
    std::vector<LoadingScreenElement*> _activeObjects;
    int _stepCounter = -1;
};

} // namespace lumbrook
