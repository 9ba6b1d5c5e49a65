#pragma once

#include "engine/render/sortable.hpp"
#include "engine/scene/node.hpp"

#include <vector>

namespace lumbrook::hub {

/// Something that can be moved in the drawing order as a whole.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual int SortingOrder() const = 0;
    virtual void SetSortingOrder(int order) = 0;
    virtual engine::Node& Transform() const = 0;
    /// Whether its object has left the scene.
    virtual bool IsDestroyed() const = 0;
};

/// A renderer whose sorting order an object writes, and the sorting group, if any, that takes the same order.
struct RenderedObjectData {
    engine::Sortable* renderer = nullptr;
    engine::Sortable* sortingGroup = nullptr;
};

/// The base of everything that is drawn in a hub area: it gives all of an object's renderers one sorting order.
class RenderedObjectBase : public engine::Component, public IRenderer {
public:
    /// Renderers or sorting groups, the main one first. With none, all that is on and beneath the node becomes one
    /// sorting group; list several where a character has to fit between the object's layers.
    explicit RenderedObjectBase(std::vector<engine::Sortable*> renderers = {});

    int SortingOrder() const override;
    void SetSortingOrder(int order) override;
    engine::Node& Transform() const final { return GetNode(); }
    bool IsDestroyed() const final { return Component::IsDestroyed() || GetNode().IsDestroyed(); }

private:
    /// The main renderer, whose order is the one read.
    engine::Sortable* objectRenderer = nullptr;
    RenderedObjectData _rendererData;
    std::vector<RenderedObjectData> _additionalRendererData;
};

} // namespace lumbrook::hub
