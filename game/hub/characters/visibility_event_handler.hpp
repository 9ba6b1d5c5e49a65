#pragma once

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace lumbrook::hub {

/// Sits beside a renderer and tells when it comes into the sight of some camera, and when it leaves the sight of all.
class VisibilityEventHandler final : public engine::Component {
public:
    engine::Event<> BecameVisible;
    engine::Event<> BecameInvisible;

    explicit VisibilityEventHandler(engine::Renderer& renderer) : _renderer(renderer) {}

    void OnActivate() override {
        _renderer.BecameVisible.Subscribe(this, [this] { BecameVisible.Raise(); });
        _renderer.BecameInvisible.Subscribe(this, [this] { BecameInvisible.Raise(); });
    }
    void OnDeactivate() override {
        _renderer.BecameVisible.Unsubscribe(this);
        _renderer.BecameInvisible.Unsubscribe(this);
    }

private:
    engine::Renderer& _renderer;
};

} // namespace lumbrook::hub
