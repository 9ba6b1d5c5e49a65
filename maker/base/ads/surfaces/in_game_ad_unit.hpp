#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/node.hpp"

namespace quillora {

class AdService;

/// A surface in a scene that an ad may be drawn on. It asks for an ad each time that it becomes active.
class InGameAdUnit final : public engine::Component {
public:
    enum class RenderType { UI, Mesh, Sprite };
    enum class Ratio { Box, Portrait, Landscape, WideLandscape };
    enum class State { Disabled, Enabled, ShowingAd };

    struct Definition {
        /// What the surface shows while it has no ad.
        engine::Ref<engine::Node> placeholder;
        RenderType renderType = RenderType::UI;
        Ratio ratio = Ratio::Box;
        bool interactable = true;
        bool deactivatePlaceholderRendererOnAwake = true;
    };

    engine::Event<InGameAdUnit&> InteractEvent;
    engine::Event<InGameAdUnit&, bool> HandleClickStateChangedEvent;

    explicit InGameAdUnit(const Definition& definition)
        : deactivatePlaceholderRendererOnAwake(definition.deactivatePlaceholderRendererOnAwake),
          _definition(definition) {}

    engine::Node* Placeholder() const { return _definition.placeholder.Get(); }
    void SetPlaceholder(engine::Ref<engine::Node> placeholder) { _definition.placeholder = placeholder; }
    RenderType AdRenderType() const { return _definition.renderType; }
    void SetAdRenderType(RenderType renderType) { _definition.renderType = renderType; }
    Ratio AdRatio() const { return _definition.ratio; }
    void SetAdRatio(Ratio ratio) { _definition.ratio = ratio; }
    State CurrentState() const { return _state; }
    AdService* ActiveService() const { return _activeService; }
    bool InteractableUnit() const { return _definition.interactable; }
    void SetInteractableUnit(bool interactable) { _definition.interactable = interactable; }
    bool HandleClick() const { return handleClick; }
    void SetHandleClick(bool value);

    /// Switches off what draws the placeholder: its renderer and its UI graphic. The node stays.
    void DeactivatePlaceholderRenderer();
    bool Show();
    /// Called by the service that draws onto the surface.
    void SetShowing(AdService& adService);
    void Reset();
    void Interact();

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    bool deactivatePlaceholderRendererOnAwake = true;

private:
    Definition _definition;
    bool handleClick = true;
    AdService* _activeService = nullptr;
    State _state = State::Disabled;
};

} // namespace quillora
