/*
 * Runs the bar on two clocks: one slides the holder in and out and pops the buttons up, the other
 * glides the highlight to the selected button. A click only raises `OnButtonClicked`; the
 * selection moves when `SwitchToButton` is called, which captures the current looks and restarts
 * the glide. Subclasses pass their own axis to the shared helpers. The thickness is a single value
 * for all bars, written on each frame that a bar is open, and closing does not reset it.
 */
#include "maker/club/navigation/base_navigation_bar.hpp"

#include "engine/tween/ease.hpp"
#include "maker/club/feedback/stagger.hpp"
#include "maker/club/fitting/safe_area_helper.hpp"
#include "maker/club/navigation/subscription_navigation_bar_button.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {
namespace {

using engine::Clamp01;
using engine::Ease;
using engine::Evaluate;
using engine::Lerp;

constinit float thickness = 0;

} // namespace

float BaseNavigationBar::Size() {
    return thickness;
}

void BaseNavigationBar::SetSize(float value) {
    if (std::exchange(thickness, value) != value) {
        OnSizeChange.Raise();
    }
}

BaseNavigationBar::BaseNavigationBar(Parts parts) : NavigationBarParts(std::move(parts)) {
    // The list is built only here, so a button that is inactive now stays out of it. The group
    // needs an active Play button: it is the first selection, and `UpdateSelection` dereferences
    // `selected`.
    for (SubscriptionNavigationBarButton* button :
         buttonGroup.GetNode().GetAllInChildren<SubscriptionNavigationBarButton>()) {
        if (!button->GetNode().IsActiveSelf()) {
            continue;
        }
        buttons.push_back(button);
        button->OnClick.Subscribe(this, [this, button] { OnButtonClicked.Raise(button->Type()); });
        selected = button->PlayButton() ? button : selected;
    }
    holder.GetNode().SetActive(false);
}

float BaseNavigationBar::HiddenOffset() const {
    return SubscriptionRoot::GetDynamicSize(hiddenHolderXPos_narrow, hiddenHolderXPos_wide);
}

void BaseNavigationBar::OnActivate() {
    // The open-close step takes the holder over again on the next frame.
    SafeAreaHelper::OnSafeAreaChanged.Subscribe(this, [this] { holder.SetAnchoredPosition(AppearedAnchoredPos()); });
}

void BaseNavigationBar::OnDeactivate() {
    SafeAreaHelper::OnSafeAreaChanged.Unsubscribe(this);
}

void BaseNavigationBar::SwitchToButton(ContentTabType type) {
    const auto found = std::ranges::find(buttons, type, &SubscriptionNavigationBarButton::Type);
    if (found == buttons.end() || *found == selected) {
        return;
    }
    selected = *found;
    // Going to Play clears the flag, so the frames run again when Play is left. Between two normal
    // buttons it stays set, and the highlight keeps its last frame.
    basicButtonTransitionFinised = basicButtonTransitionFinised && !selected->PlayButton();
    SetupTransition();
}

void BaseNavigationBar::OnUpdate() {
    UpdateOpenClose();
    if (IsClosed()) {
        return;
    }
    if (!ShouldClose || !selected->PlayButton()) {
        UpdateSelection();
    }
    UpdateHolderSize();
}

void BaseNavigationBar::UpdateOpenClose() {
    const float step = (ShouldClose ? -1.0F : 1.0F) * engine::Time::Delta();
    openCloseTimer = std::clamp(openCloseTimer + step, 0.0F, openCloseTimeTotal);
    // True only when the holder's state has to flip. On opening, the timer returns to 0, so this
    // frame just puts the holder at its hidden place; the full `transitionTimer` then makes the
    // next frame draw the selection finished, without a glide.
    if (engine::Node& holderNode = holder.GetNode(); holderNode.IsActiveSelf() == IsClosed()) {
        holderNode.SetActive(!IsClosed());
        openCloseTimer = 0;
        transitionTimer = transitionTime;
    }
    openCloseTransition = Evaluate(Ease::OutSine, Clamp01(openCloseTimer / openCloseTimeBackground));
    if (!holder.GetNode().IsActiveSelf()) {
        return;
    }
    // With a background time of 0.5 seconds, OutSine has the holder 71% of the way in after 0.25.
    holder.SetAnchoredPosition(Lerp(DisappearedAnchoredPos(), AppearedAnchoredPos(), openCloseTransition));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float shown = StaggeredPop(openCloseTimer / openCloseTimeTotal, i, buttons.size(), kit::POP_OVERSHOOT);
        buttons[i]->SetShown(buttons[i] == selected ? 1 : shown);
    }
}

void BaseNavigationBar::UpdateSelection() {
    const float progress = Evaluate(Ease::OutQuart, Clamp01(transitionTimer / transitionTime));
    for (SubscriptionNavigationBarButton* button : buttons) {
        button->UpdateLooks(progress, button == selected);
    }
    SetMaskLeanPosition(progress);
    SetMaskSizeBasedOnAnchors(
        selected->PlayButton()
            ? SubscriptionRoot::GetDynamicSize(playButtonMaskHeight_narrow, playButtonMaskHeight_wide)
            : SubscriptionRoot::GetDynamicSize(normalButtonMaskHeight_narrow, normalButtonMaskHeight_wide),
        progress);
    UpdateMaskFrame(progress);
    // Advanced after drawing, so the first frame after a switch still shows the captured looks.
    transitionTimer = std::min(transitionTimer + engine::Time::Delta(), transitionTime);
}

void BaseNavigationBar::UpdateMaskFrame(float progress) {
    const bool atPlay = selected->PlayButton();
    if (atPlay || !basicButtonTransitionFinised) {
        // The frames run forwards when leaving Play and backwards when going to it. With 6 frames,
        // progress 0.5 gives ceil(2.5), frame 3, both ways. The list must not be empty, as 1 is
        // taken from its unsigned size.
        const auto lastFrame = static_cast<float>(maskSprites.size() - 1);
        mask.SetSprite(maskSprites[engine::CeilToInt(lastFrame * (atPlay ? 1 - progress : progress))]);
        basicButtonTransitionFinised = !atPlay && progress >= 1;
    }
}

// Starts from what is on screen, so a switch in the middle of a glide goes on without a jump.
void BaseNavigationBar::SetupTransitionAlong(engine::ui::Axis along) {
    for (SubscriptionNavigationBarButton* button : buttons) {
        button->CaptureLooks();
    }
    transitionTimer = 0;
    startingMaskHeight = mask.GetRect().Size()[along];
    startingMaskPositionY = mask.GetNode().Position()[along];
}

void BaseNavigationBar::SetHolderSizeAcross(engine::ui::Axis across) {
    const float size = SubscriptionRoot::GetDynamicSize(holderWidth_narrow, holderWidth_wide);
    holder.SetSize(across, size);
    SetSize(size);
}

void BaseNavigationBar::SetMaskLengthAlong(engine::ui::Axis along, float finalMaskHeight, float progress) {
    mask.GetRect().SetSize(along, Lerp(startingMaskHeight, finalMaskHeight, progress));
}

void BaseNavigationBar::SetMaskPositionAlong(engine::ui::Axis along, float progress) {
    engine::Node& maskNode = mask.GetNode();
    engine::Vec3 position = maskNode.Position();
    // The target is read anew on each frame, because the button itself shifts while the layout
    // shares out the room.
    position[along] = Lerp(startingMaskPositionY, selected->GetNode().Position()[along], progress);
    maskNode.SetPosition(position);
}

} // namespace quillora::subscription
