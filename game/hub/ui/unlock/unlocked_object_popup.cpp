/*
 * Runs the unlock card through its wait, growth, display and shrinking, with a title that pops in
 * and then pulses. TryShow fills the card through a handler and starts the growth tween; each
 * tween's completion starts the next stage, until FinishHiding deactivates the card. A tap or Hide
 * cuts this short and goes straight to the shrinking. Init must run before the first show, because
 * the handlers do not exist until then.
 */
#include "game/hub/ui/unlock/unlocked_object_popup.hpp"

#include "engine/scene/node.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/foundation/utils/math_helper.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

using Popup = UnlockedObjectPopup;

// 1.1 + 0.55 / 2 = 1.375 seconds, so the title starts to pop in while the card is still growing,
// which lasts until 1.55.
constexpr Seconds TITLE_DELAY = Popup::SHOW_ANIMATION_DELAY + Popup::TITLE_ANIMATION_TIME / 2;
constexpr float TITLE_WIDTH_PER_DEGREE = 25;
constexpr float TITLE_PARTICLES_DROP_PER_DEGREE = 2.15F;

Tween PopIn(Node& node, Seconds duration, Seconds delay) {
    // Killing the node's tweens first lets a new show replace a pending or running shrink. The
    // zero scale keeps the node unseen during the delay.
    tween::Kill(node);
    node.SetLocalScale(0);
    return tween::Scale(node, 1, duration).SetDelay(delay).SetEase(Ease::OutBack);
}

/// Tells the listeners of this moment and lets them go; those that a listener adds wait for the next one.
void RaiseOnce(Event<>& event) {
    const Event<> listeners = std::move(event);
    listeners.Raise();
}

Tween Pulse(Node& node) {
    // One swing takes 0.55 / 1.25 = 0.44 seconds, and there and back 0.88.
    return tween::Scale(node, Popup::TITLE_ANIMATION_SCALE, Popup::TITLE_ANIMATION_TIME / Popup::TITLE_ANIMATION_SCALE)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

} // namespace

UnlockedObjectPopup::UnlockedObjectPopup(const Definition& definition) : _parts(definition) {
    GetNode().SetActive(false);
}

void UnlockedObjectPopup::Init(IMergeProgressData& progressData, const CharactersData& charactersData,
                               const UnlockedToyHandler::ToysData& toysData) {
    _characterGraphicHandler.emplace(_parts.effects, _parts.blobGraphic, _parts.adultGraphic, progressData,
                                     charactersData);
    _toyGraphicHandler.emplace(_parts.effects, _parts.toyGraphic, _parts.toyGraphicFade, toysData);
}

void UnlockedObjectPopup::ForceWarpedTextUpdate() const {
    if (IsVisible()) {
        FitLabel();
    }
}

bool UnlockedObjectPopup::IsVisible() const {
    // True from TryShow until the shrink ends, so also during the opening wait, when the card has
    // no size yet.
    return GetNode().IsActiveSelf();
}

bool UnlockedObjectPopup::TryShow(UnlockedObjectHandlerBase& handler, Callback onSequenceStarted,
                                  Callback onSequenceEnded) {
    if (!handler.IsEnabled()) {
        return false;
    }
    // A card shown again while the last one still shrinks would otherwise keep that one's graphic beside the new one.
    _isHiding = false;
    HideGraphics();
    handler.ShowGraphic();
    _parts.labelText.SetText(handler.TitleText() + "!");
    GetNode().SetActive(true);
    // An empty callback is not subscribed, since calling an empty std::function throws.
    if (onSequenceStarted) {
        SequenceStarted.Subscribe(this, std::move(onSequenceStarted));
    }
    if (onSequenceEnded) {
        SequenceEnded.Subscribe(this, std::move(onSequenceEnded));
    }
    PlayShowAnimation();
    return true;
}

void UnlockedObjectPopup::PlayShowAnimation() {
    PopIn(GetNode(), SHOW_ANIMATION_TIME, SHOW_ANIMATION_DELAY)
        .OnStart([this] { RaiseOnce(SequenceStarted); })
        .OnComplete([this] {
            SequenceStarted.Clear();
            // The display time counts from full size: growth ends at 1.55 seconds, shrinking
            // starts at 4.05 and the card is gone at 4.3.
            PlayHideAnimation(false);
        });
    AnimateLabel();
}

void UnlockedObjectPopup::Hide() {
    // The flag keeps a second tap from restarting a shrink under way.
    if (IsVisible() && !_isHiding) {
        // A card hidden during its wait never starts, and its listeners must not hear the start of
        // a later show.
        SequenceStarted.Clear();
        PlayHideAnimation(true);
    }
}

void UnlockedObjectPopup::PlayHideAnimation(bool immediately) {
    if (immediately) {
        BeginHiding();
        // Removes a growth or a delayed shrink still pending, which would otherwise compete with
        // the new shrink for the scale. That shrink calls BeginHiding again as it starts, but the
        // listeners told above have already been let go.
        tween::Kill(GetNode());
    }
    Shrink().SetDelay(immediately ? 0 : DISPLAY_TIME).OnStart([this] { BeginHiding(); });
}

void UnlockedObjectPopup::OnPointerClick(const ui::PointerEvent& /*event*/) {
    // The title vanishes at once while the rest shrinks; AnimateLabel turns it on again for the
    // next show.
    _parts.labelParent.SetActive(false);
    Hide();
}

Tween UnlockedObjectPopup::Shrink() {
    GetNode().SetLocalScale(1);
    return tween::Scale(GetNode(), 0, HIDE_ANIMATION_TIME).SetEase(Ease::InBack).OnComplete([this] { FinishHiding(); });
}

void UnlockedObjectPopup::BeginHiding() {
    _isHiding = true;
    RaiseOnce(SequenceEnded);
}

void UnlockedObjectPopup::FinishHiding() {
    _isHiding = false;
    // The pulses loop forever and end only when killed.
    StopLabel();
    HideGraphics();
    GetNode().SetActive(false);
}

void UnlockedObjectPopup::HideGraphics() {
    _characterGraphicHandler->HideGraphic();
    _toyGraphicHandler->HideGraphic();
}

void UnlockedObjectPopup::AnimateLabel() {
    StopLabel();
    _parts.labelParent.SetActive(true);
    PopIn(_parts.labelParent, TITLE_ANIMATION_TIME, TITLE_DELAY).OnStart([this] { FitLabel(); }).OnComplete([this] {
        PulseLabel();
    });
    _parts.labelText.SetColor(colors::WHITE);
    // Set after the colour, which would otherwise overwrite the alpha.
    _parts.labelText.SetAlpha(0);
    tween::Fade(_parts.labelText, 1, TITLE_ANIMATION_TIME).SetDelay(TITLE_DELAY);
    PopIn(_parts.titleParticlesRect.GetNode(), TITLE_ANIMATION_TIME, TITLE_DELAY + TITLE_PARTICLES_DELAY);
}

void UnlockedObjectPopup::FitLabel() const {
    const float width = _parts.labelText.PreferredWidth();
    // A title 500 wide bends over 500 / 25 = 20 degrees. Its particles get a width of 500 / 1.45 +
    // 50, about 395, and drop by 20 * 2.15 = 43 to a height of 347.
    const float arc = width / TITLE_WIDTH_PER_DEGREE;
    _parts.labelCurve.SetArc(arc);
    _parts.titleParticlesRect.SetWidth(width / TITLE_PARTICLES_WIDTH_MODIFIER + TITLE_PARTICLES_PADDING);
    _parts.titleParticlesRect.SetAnchoredY(TITLE_INITIAL_Y_POSITION - arc * TITLE_PARTICLES_DROP_PER_DEGREE);
}

void UnlockedObjectPopup::PulseLabel() const {
    Pulse(_parts.labelParent).OnUpdate([this] {
        const float scale = _parts.labelParent.LocalScale().x;
        // The alpha is derived from the scale, so one tween keeps both in step: at scale 1.125 the
        // title has alpha 0.95.
        _parts.labelText.SetAlpha(MathHelper::Remap(scale, 1, TITLE_ANIMATION_SCALE, 1, TITLE_ANIMATION_ALPHA));
    });
    // The particles popped in 0.08 seconds after the title, so the same delay starts their pulse
    // just as their own pop-in ends.
    Pulse(_parts.titleParticlesRect.GetNode()).SetDelay(TITLE_PARTICLES_DELAY);
}

void UnlockedObjectPopup::StopLabel() const {
    tween::Kill(_parts.labelParent);
    tween::Kill(_parts.labelText);
    tween::Kill(_parts.titleParticlesRect.GetNode());
}

} // namespace lumbrook::hub
