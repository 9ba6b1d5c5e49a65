/*
 * Shows one notice at a time through a shared instance. Show grows the panel and starts the
 * reading routine, which ends in Hide; that routine also serves as the shown state.
 */
#include "game/foundation/ui/global_message.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"

namespace lumbrook {
namespace {

using namespace engine;

constexpr Seconds HIDE_TIME = GlobalMessage::ANIMATION_TIME / 2;

constinit Ref<GlobalMessage> instance;

} // namespace

GlobalMessage::GlobalMessage(ui::Image& fade, ui::Text& panelText)
    : _fade(fade), _panelText(panelText), _panel(*panelText.GetNode().Parent()) {
    _fade.SetAlpha(0);
    _fade.SetBlocksTouches(false);
    _fade.GetNode().SetActive(false);
    _panel.SetActive(false);
}

GlobalMessage* GlobalMessage::Instance() {
    return instance.Get();
}

void GlobalMessage::OnCreate() {
    // The first one created keeps the place; another does not replace it while it is set.
    if (!instance) {
        instance = this;
    }
}

void GlobalMessage::ShowNotice(GlobalMessageType type) {
    if (instance) {
        instance->Show(type);
    }
}

void GlobalMessage::HideIfShown() {
    if (instance && instance->IsShown()) {
        instance->Hide();
    }
}

void GlobalMessage::Show(GlobalMessageType type) {
    // A notice may still be going away, and the end of its fade would switch the node off under
    // the new one.
    tween::Kill(_fade);
    _fade.GetNode().SetActive(true);
    tween::Fade(_fade, FADE_ALPHA, ANIMATION_TIME);

    tween::Kill(_panel);
    _panel.SetLocalScale(0);
    _panel.SetActive(true);
    _panelText.SetText(type == GlobalMessageType::AdUnavailable ? AD_UNAVAILABLE_TEXT : "");
    tween::Scale(_panel, 1, ANIMATION_TIME).SetEase(Ease::OutBack);

    _routine.Stop();
    _routine = StartRoutine(HideAfterReading());
}

Routine GlobalMessage::HideAfterReading() {
    // Counted from the start of Show, so the 4 seconds include the 0.55 of growing.
    co_await WaitSeconds(_readingTime);
    Hide();
}

void GlobalMessage::Hide() {
    // Stopping the routine makes IsShown false at once, so HideIfShown does not restart the
    // shrinking.
    _routine.Stop();
    tween::Kill(_fade);
    tween::Fade(_fade, 0, HIDE_TIME).OnComplete([this] { _fade.GetNode().SetActive(false); });
    if (_panel.IsActiveSelf()) {
        tween::Kill(_panel);
        _panel.SetLocalScale(1);
        tween::Scale(_panel, 0, HIDE_TIME).SetEase(Ease::InBack).OnComplete([this] { _panel.SetActive(false); });
    }
}

} // namespace lumbrook
