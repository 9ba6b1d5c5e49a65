/*
 * Writes one sorting order to a list of renderers and reads it back from the first of them.
 */
#include "game/hub/world/objects/rendered_object_base.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

void Write(const RenderedObjectData& data, int order) {
    data.renderer->SetSortingOrder(order);
    if (data.sortingGroup) {
        data.sortingGroup->SetSortingOrder(order);
    }
}

} // namespace

RenderedObjectBase::RenderedObjectBase(std::vector<Sortable*> renderers) {
    // An empty list gets the node's own sorting group, so `front()` below has an element to
    // return.
    if (renderers.empty()) {
        renderers.push_back(&GetNode().GetOrAdd<SortingGroup>());
    }
    objectRenderer = renderers.front();
    _rendererData.renderer = objectRenderer;
    // With a single renderer this span is empty and no additional data is stored.
    for (Sortable* renderer : std::span(renderers).subspan(1)) {
        _additionalRendererData.push_back({renderer});
    }
}

int RenderedObjectBase::SortingOrder() const {
    return objectRenderer->SortingOrder();
}

void RenderedObjectBase::SetSortingOrder(int order) {
    Write(_rendererData, order);
    for (const RenderedObjectData& data : _additionalRendererData) {
        Write(data, order);
    }
}

} // namespace lumbrook::hub
