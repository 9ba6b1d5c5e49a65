#pragma once

#include "engine/scene/component.hpp"

#include <vector>

namespace engine {

/// Something with a place in the drawing order: by sorting layer, then sorting order, then far to near (the depth of
/// its node along the camera's view), and among equals in the order of their making.
class Sortable : public Component {
public:
    ~Sortable() override;

    /// All that exist, active or not, oldest first.
    static const std::vector<Sortable*>& All();

    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

protected:
    Sortable();

private:
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

/// Makes the renderers on and beneath its node sort among themselves, and as one against everything else.
class SortingGroup final : public Sortable {
public:
    explicit SortingGroup(int order = 0) { SetSortingOrder(order); }
};

} // namespace engine
