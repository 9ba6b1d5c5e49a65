#include "game/hub/world/objects/rendered_object_base.hpp"

namespace lumbrook::hub {

using namespace engine;

RenderedObjectBase::RenderedObjectBase(std::vector<Sortable*> renderers) : _renderers(std::move(renderers)) {
    if (_renderers.empty()) {
        _renderers.push_back(&GetNode().GetOrAdd<SortingGroup>());
    }
}

int RenderedObjectBase::SortingOrder() const {
    return _renderers.front()->SortingOrder();
}

void RenderedObjectBase::SetSortingOrder(int order) {
    for (Sortable* renderer : _renderers) {
        renderer->SetSortingOrder(order);
    }
}

} // namespace lumbrook::hub
