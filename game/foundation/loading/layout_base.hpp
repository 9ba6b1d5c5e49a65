#pragma once

#include "engine/core/ref.hpp"
#include "game/foundation/loading/loading_screen_element.hpp"

namespace engine {
class Renderer;
}

namespace lumbrook {

/// The pictures of a layout, kept for reuse under its node.
class LoadingScreenElementsPool {
public:
    /// The most idle pictures kept; any more are destroyed.
    static constexpr std::size_t MAX_POOLED_ELEMENTS = 10000;

    explicit LoadingScreenElementsPool(engine::Node& parent);

    /// An idle picture, active again, or a new one.
    LoadingScreenElement& Get();
    /// Returning one that is idle already is an error, and changes nothing.
    void Release(LoadingScreenElement& element);
    std::size_t IdleCount() const { return _pooledObjects.size(); }

private:
    engine::Node& _parent;
    std::vector<engine::Ref<LoadingScreenElement>> _pooledObjects;
};

/// What a loading screen shows over its background: pooled pictures, a caption and dots that count up.
class LayoutBase : public engine::Component {
public:
    static constexpr int MAX_STEPS = 4;
    /// Adds the pictures, transparent.
    virtual void ApplyData(const LoadingScreenData& data);
    virtual void ClearData();
    virtual void SetImageAlpha(float alpha);
    /// One more dot, and every other time the pictures' next frames.
    virtual void AnimateStep();

    std::size_t PooledCount() const { return _elementsPool.IdleCount(); }

protected:
    LayoutBase(engine::Renderer& loadingImage, std::vector<engine::Renderer*> loadingDots);

private:
    void ShowDots(int count);

    engine::Renderer& _loadingImage;
    std::vector<engine::Renderer*> _loadingDots;
    LoadingScreenElementsPool _elementsPool;
    std::vector<engine::Ref<LoadingScreenElement>> _activeObjects;
    int _stepCounter = -1;
};

/// Shown while a hub area loads.
class HubLayout final : public LayoutBase {
public:
    HubLayout(engine::Renderer& loadingImage, std::vector<engine::Renderer*> loadingDots)
        : LayoutBase(loadingImage, std::move(loadingDots)) {}
};

/// Shown while the claw machine loads.
class ClawLayout final : public LayoutBase {
public:
    ClawLayout(engine::Renderer& loadingImage, std::vector<engine::Renderer*> loadingDots)
        : LayoutBase(loadingImage, std::move(loadingDots)) {}
};

} // namespace lumbrook
