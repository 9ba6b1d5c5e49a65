#include "game/foundation/loading/layout_base.hpp"

#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"

namespace lumbrook {
namespace {

constexpr int MAX_STEPS = 4;

} // namespace

LayoutBase::LayoutBase(engine::Renderer& loadingImage, std::vector<engine::Renderer*> loadingDots)
    : _loadingImage(loadingImage), _loadingDots(std::move(loadingDots)),
      _elementsPool({
          .create = [this]() -> LoadingScreenElement& {
              return GetNode().AddChild("Element").Add<LoadingScreenElement>();
          },
          .onGet = [](LoadingScreenElement& element) { element.GetNode().SetActive(true); },
          .onRelease = [](LoadingScreenElement& element) { element.GetNode().SetActive(false); },
      }) {}

void LayoutBase::ApplyData(const LoadingScreenData& data) {
    _stepCounter = -1;
    ShowDots(0);
    for (const LoadingScreenElementData& frames : data.screenElements) {
        LoadingScreenElement& element = _elementsPool.Get();
        element.SetData(frames);
        element.SetAlpha(0);
        _activeObjects.push_back(&element);
    }
}

void LayoutBase::ClearData() {
    for (LoadingScreenElement* element : std::exchange(_activeObjects, {})) {
        _elementsPool.Release(*element);
    }
}

void LayoutBase::SetImageAlpha(float alpha) {
    _loadingImage.SetAlpha(alpha);
    for (engine::Renderer* dot : _loadingDots) {
        dot->SetAlpha(alpha);
    }
    for (LoadingScreenElement* element : _activeObjects) {
        element->SetAlpha(alpha);
    }
}

void LayoutBase::AnimateStep() {
    ++_stepCounter;
    ShowDots(_stepCounter % MAX_STEPS + 1);
    if (_stepCounter % 2 == 0) {
        for (LoadingScreenElement* element : _activeObjects) {
            element->TrySetNextFrame();
        }
    }
}

void LayoutBase::ShowDots(int count) {
    for (engine::Renderer* dot : _loadingDots) {
        dot->GetNode().SetActive(count-- > 0);
    }
}

} // namespace lumbrook
