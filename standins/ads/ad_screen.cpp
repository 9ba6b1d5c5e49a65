/*
 * Runs a full-screen ad by its own clock, and passes clicks on banners and panels to their
 * callers. Showing an ad builds its tree, adds this component to the root and suspends the
 * application with a routine that steps the screen while it lives. Each step moves the picture and
 * then renews the countdown. Closing posts the result, resumes the application and destroys the
 * node.
 */
#include "standins/ads/ad_screen.hpp"

#include "engine/core/workers.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/ease.hpp"

namespace standins {
namespace {

using engine::Application;
using engine::Scenes;
using engine::Seconds;
using engine::Vec2;

constexpr Seconds POP_TIME = 0.35F;

engine::Node& ReportClicks(const SmallAdParts& parts, std::function<void()> onClicked) {
    parts.picture.Clicked.Subscribe(parts.root, std::move(onClicked));
    return parts.root;
}

} // namespace

void AdScreen::Show(Definition definition) {
    const FullScreenAdParts parts = BuildFullScreenAd(Scenes::PersistentRoot(), definition.rewarded);
    AdScreen& screen = parts.root.Add<AdScreen>(std::move(definition), parts);
    // Sets up the first picture; without it the done mark and the close button would stay as they
    // were built until the first step.
    screen.Step(0);
    Application::Suspend(engine::WhileAlive(screen, [&screen](Seconds elapsed) { screen.Step(elapsed); }));
}

engine::Node& AdScreen::ShowBanner(bool atTop, std::function<void()> onClicked) {
    return ReportClicks(BuildBannerAd(Scenes::PersistentRoot(), atTop), std::move(onClicked));
}

engine::Node& AdScreen::ShowPanel(Vec2 offset, std::function<void()> onClicked) {
    return ReportClicks(BuildPanelAd(Scenes::PersistentRoot(), offset), std::move(onClicked));
}

AdScreen::AdScreen(Definition definition, FullScreenAdParts parts)
    : _definition(std::move(definition)), _parts(std::move(parts)) {
    _parts.close.Clicked.Subscribe(this, &AdScreen::Close);
    _parts.picture.Clicked.Subscribe(this, [this] {
        // Calling an empty std::function would throw.
        if (_definition.onClicked) {
            engine::Workers::PostToMain(_definition.onClicked);
        }
    });
}

Seconds AdScreen::Length() const {
    return _definition.rewarded ? REWARDED_LENGTH : INTERSTITIAL_LENGTH;
}

void AdScreen::Step(Seconds elapsed) {
    _time += elapsed;
    MovePicture();
    ShowCountdown();
}

void AdScreen::MovePicture() {
    for (const Sway& sway : _parts.sways) {
        const float swing = std::sin(_time * sway.speed + sway.phase);
        sway.rect->SetAnchoredPosition(sway.rest + sway.reach * swing);
        sway.rect->GetNode().SetLocalAngle(sway.restDegrees + sway.degrees * swing);
    }
}

void AdScreen::ShowCountdown() {
    const Seconds left = Length() - _time;
    _parts.ring.SetFillAmount(std::max(left, 0.0F) / Length());
    // Rounded up, so 5.5 seconds left read as "6", and "0" is never shown.
    _parts.seconds.SetText(left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "");
    _parts.done.SetActive(left <= 0);
    _parts.close.GetNode().SetActive(_definition.skippable || left <= 0);
    if (left <= 0) {
        // The close button grows and beckons, so that a child finds the way back.
        const float pop = engine::Evaluate(engine::Ease::OutBack, std::min(-left / POP_TIME, 1.0F));
        _parts.done.SetLocalScale(pop);
        // pop starts at 0, overshoots and settles at 1 after POP_TIME, so the button sets out from
        // scale 1 and ends up swinging between 1.52 and 1.68.
        _parts.close.GetNode().SetLocalScale(1 + pop * (0.6F + 0.08F * std::sin(left * 6)));
    }
}

void AdScreen::Close() {
    if (_definition.onClosed) {
        // The callback and the result are copied into the task, which must not reach back into
        // this component: its node is destroyed below.
        engine::Workers::PostToMain(
            [onClosed = _definition.onClosed, watched = _time >= Length()] { onClosed(watched); });
    }
    Application::Resume();
    GetNode().Destroy();
}

} // namespace standins
