#pragma once

#include "engine/ui/builders.hpp"

namespace quillora::debug {

/// The General tab: the switch of the performance overlay, the build's origin, and markers on the game's buttons.
class ContentGeneral final : public engine::Component {
public:
    /// The overlay goes onto `consoleCanvas`, so that it stays while the console is closed.
    explicit ContentGeneral(engine::Node& consoleCanvas);

    /// The saved switch of the overlay, 1 while it is on.
    static constexpr std::string_view SAVED_DATA_KEY = "quill_perfomance_monitor_enabled";
    // The switch's caption names what a press does.
    static constexpr std::string_view TEXT_ENABLED = "Disable Pop Up";
    static constexpr std::string_view TEXT_DISABLED = "Enable Pop Up";

    engine::Ref<engine::ui::Button> performanceMonitorEnableButton;
    engine::Ref<engine::ui::Text> performanceMonitorEnableButtonText;
    engine::Ref<engine::ui::Text> buildInfoText;
    /// The caption of the copy button.
    engine::Ref<engine::ui::Text> copyInfoText;
    /// Once it is made.
    engine::Ref<engine::Node> popUp;
    /// The click-area markers made so far.
    std::vector<engine::Ref<engine::Node>> hitboxes;

    /// The overlay's saved switch.
    static bool PopUpEnabled();
    static void PopUpEnabled(bool enabled);
    /// Where the build came from, as the build stamped it.
    static std::string BuildInfo();

    /// Once the saved data is loaded: restores the overlay and registers the command "performance".
    void Init();
    /// Shows the overlay; the text, the command that the tester typed, changes nothing.
    void EnablePopUp(const std::string& text = {});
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
};

} // namespace quillora::debug
