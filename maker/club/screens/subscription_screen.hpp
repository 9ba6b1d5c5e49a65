#pragma once

#include "engine/scene/scenes.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"

namespace quillora::subscription {

/// What views and popups share: a canvas of their own in the current scene, a holder that slides in, and a fade that
/// ends in destruction. A subclass fills `Holder()` in its constructor.
class SubscriptionScreen : public engine::Component {
public:
    /// Raised once, when the screen is deactivated or destroyed, and then emptied.
    engine::Event<> OnClosed;

    virtual void Show() = 0;
    /// What close buttons call.
    virtual void OnClickClose() { Close(); }
    virtual void Close();
    bool IsClosing() const { return _isClosing; }

    /// A rectangle over the whole screen.
    engine::ui::RectTransform& Holder() const { return holder; }

    void OnDeactivate() override;

protected:
    SubscriptionScreen();

    /// Makes a screen in the current scene, and shows it.
    template <class Screen, class... Args>
    static Screen& Create(std::string_view name, Args&&... args) {
        Screen& screen = engine::Scenes::Root().AddChild(name).Add<Screen>(std::forward<Args>(args)...);
        screen.Show();
        return screen;
    }

    engine::ui::Canvas& RootCanvas() const { return rootCanvas; }
    engine::ui::CanvasGroup& RootCanvasGroup() const { return rootCanvasGroup; }
    void SlideInFrom(engine::Vec2 start);
    void MarkClosing() { _isClosing = true; }

private:
    /// The screen's own canvas, ordered when the screen is enabled.
    engine::ui::Canvas& rootCanvas;
    /// Fades the whole screen out on closing, and stops it taking input.
    engine::ui::CanvasGroup& rootCanvasGroup;
    /// The moving body of the screen.
    engine::ui::RectTransform& holder;
    /// The closing fade; empty before any close.
    engine::Tween closingAnimID;
    bool _isClosing = false;
};

} // namespace quillora::subscription
