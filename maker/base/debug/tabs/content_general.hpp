#pragma once

#include "engine/ui/builders.hpp"

namespace quillora::debug {

/// The General tab: the switch of the performance overlay, the build's origin, and markers on the game's buttons.
class ContentGeneral final : public engine::Component {
public:
    /// The overlay goes onto `consoleCanvas`, so that it stays while the console is closed.
    explicit ContentGeneral(engine::Node& consoleCanvas);

    /// The overlay's saved switch.
    static bool PopUpEnabled();
    static void PopUpEnabled(bool enabled);
    /// Where the build came from, as the build stamped it.
    static std::string BuildInfo();

    /// Once the saved data is loaded: restores the overlay and registers the command "performance".
    void Init();
    void EnablePopUp();
    void DisablePopUp();
    void TryShowAllButtonsClickArea();
    void RemoveAllHitboxes();
    void CopyInfo();

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnClick();
    void ShowCaption();

    engine::Node& _consoleCanvas;
    engine::Ref<engine::ui::Button> _popUpButton;
    engine::Ref<engine::ui::Text> buildInfoText;
    engine::Ref<engine::ui::Button> _copyInfoButton;
    engine::Ref<engine::Node> _popUp;
    std::vector<engine::Ref<engine::Node>> _hitboxes;
};

} // namespace quillora::debug
