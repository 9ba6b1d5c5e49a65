#pragma once

#include "engine/scene/component.hpp"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace lumbrook {

enum class GlobalMessageType { AdUnavailable };

/// A short notice over everything, which goes away by itself. It lives on the persistent carrier.
class GlobalMessage final : public engine::Component {
public:
    static constexpr engine::Seconds ANIMATION_TIME = 0.55f;
    static constexpr float FADE_ALPHA = 0.1f;
    static constexpr const char* AD_UNAVAILABLE_TEXT = "Ad not available!";
    /// The text's parent is the panel.
    GlobalMessage(engine::ui::Image& fade, engine::ui::Text& panelText);

    /// None before the persistent carrier is up.
    static GlobalMessage* Instance();
    /// These two do nothing without an instance.
    static void ShowNotice(GlobalMessageType type);
    static void HideIfShown();

    /// False as soon as it starts to go.
    bool IsShown() const { return _routine.IsRunning(); }
    void Show(GlobalMessageType type);
    void Hide();

    void OnCreate() override;

private:
    engine::Routine HideAfterReading();

    engine::ui::Image& _fade;
    engine::ui::Text& _panelText;
    engine::Node& _panel;
    engine::RoutineHandle _routine;
    /// How long a notice stays up.
    engine::Seconds _readingTime = 4;
};

} // namespace lumbrook
