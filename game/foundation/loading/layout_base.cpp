/*
 * Reuses picture nodes from one loading screen to the next and drives their alpha, their frames
 * and the counting dots. ApplyData takes pictures from the pool into _activeObjects, SetImageAlpha
 * and AnimateStep act on that list, and ClearData hands them back. ApplyData only appends, so
 * ClearData has to come between two looks or the old pictures stay up. The lists hold Refs that
 * turn empty when a picture is destroyed, hence the checks before use.
 */
#include "game/foundation/loading/layout_base.hpp"

#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"

#include <algorithm>

namespace lumbrook {
namespace {

constexpr std::size_t DEFAULT_POOL_CAPACITY = 10;

using Elements = std::vector<engine::Ref<LoadingScreenElement>>;

void DropDestroyed(Elements& list) {
    std::erase_if(list, [](const engine::Ref<LoadingScreenElement>& entry) { return !entry; });
}

} // namespace

LoadingScreenElementsPool::LoadingScreenElementsPool(engine::Node& parent) : _parent(parent) {
    _pooledObjects.reserve(DEFAULT_POOL_CAPACITY);
}

LoadingScreenElement& LoadingScreenElementsPool::Get() {
    // Destroyed pictures leave empty Refs behind; dropping them first means that back() below can
    // be dereferenced.
    DropDestroyed(_pooledObjects);
    if (_pooledObjects.empty()) {
        return _parent.AddChild("Element").Add<LoadingScreenElement>();
    }
    LoadingScreenElement& element = *_pooledObjects.back();
    _pooledObjects.pop_back();
    element.GetNode().SetActive(true);
    return element;
}

void LoadingScreenElementsPool::Release(LoadingScreenElement& element) {
    // A second entry for the same picture would let two later Get calls hand out one picture
    // twice.
    if (std::ranges::find(_pooledObjects, &element, &engine::Ref<LoadingScreenElement>::Get) != _pooledObjects.end()) {
        engine::Log::Error("A loading screen element was returned to its pool twice");
        return;
    }
    element.GetNode().SetActive(false);
    if (_pooledObjects.size() >= MAX_POOLED_ELEMENTS) {
        element.GetNode().Destroy();
    } else {
        _pooledObjects.emplace_back(&element);
    }
}

LayoutBase::LayoutBase(engine::Renderer& loadingImage, std::vector<engine::Renderer*> loadingDots)
    : _loadingImage(loadingImage), _loadingDots(std::move(loadingDots)), _elementsPool(GetNode()) {
    _activeObjects.reserve(DEFAULT_POOL_CAPACITY);
}

void LayoutBase::ApplyData(const LoadingScreenData& data) {
    // Starting at -1 makes the first AnimateStep land on 0, which lights one dot and, being even,
    // moves the pictures on as well.
    _stepCounter = -1;
    ShowDots(0);
    for (const LoadingScreenElementData& frames : data.ScreenElements()) {
        LoadingScreenElement& element = _elementsPool.Get();
        _activeObjects.emplace_back(&element);
        element.SetData(frames);
        element.SetAlpha(0);
    }
}

void LayoutBase::ClearData() {
    for (const engine::Ref<LoadingScreenElement>& element : std::exchange(_activeObjects, {})) {
        if (element) {
            _elementsPool.Release(*element);
        }
    }
}

void LayoutBase::SetImageAlpha(float alpha) {
    _loadingImage.SetAlpha(alpha);
    for (engine::Renderer* dot : _loadingDots) {
        dot->SetAlpha(alpha);
    }
    for (const engine::Ref<LoadingScreenElement>& element : _activeObjects) {
        if (element) {
            element->SetAlpha(alpha);
        }
    }
}

void LayoutBase::AnimateStep() {
    ++_stepCounter;
    // The counter runs 0, 1, 2, 3, 4 and the lit dots 1, 2, 3, 4, 1.
    ShowDots(_stepCounter % MAX_STEPS + 1);
    if (_stepCounter % 2 == 0) {
        for (const engine::Ref<LoadingScreenElement>& element : _activeObjects) {
            if (element) {
                element->TrySetNextFrame();
            }
        }
    }
}

void LayoutBase::ShowDots(int count) {
    // The count drops by one per dot: with 2, the first two dots see 2 and 1 and light up, the
    // rest see 0 or less.
    for (engine::Renderer* dot : _loadingDots) {
        dot->GetNode().SetActive(count-- > 0);
    }
}

} // namespace lumbrook
