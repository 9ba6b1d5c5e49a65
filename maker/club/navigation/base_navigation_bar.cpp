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

void BaseNavigationBar::SetSize(float size) {
    if (std::exchange(thickness, size) != size) {
        OnSizeChange.Raise();
    }
}

BaseNavigationBar::BaseNavigationBar(Parts parts, engine::ui::Axis along)
    : _parts(std::move(parts)), _along(along),
      _buttons(_parts.holder.GetNode().GetAllInChildren<SubscriptionNavigationBarButton>()) {
    for (SubscriptionNavigationBarButton* button : _buttons) {
        button->OnClick.Subscribe(this, [this, button] { OnButtonClicked.Raise(button->Type()); });
        _selected = button->PlayButton() ? button : _selected;
    }
    _parts.holder.GetNode().SetActive(false);
}

void BaseNavigationBar::OnActivate() {
    // The open-close step takes the holder over again on the next frame.
    SafeAreaHelper::OnSafeAreaChanged.Subscribe(this,
                                                [this] { _parts.holder.SetAnchoredPosition(AppearedAnchoredPos()); });
}

void BaseNavigationBar::OnDeactivate() {
    SafeAreaHelper::OnSafeAreaChanged.Unsubscribe(this);
}

void BaseNavigationBar::SwitchToButton(ContentTabType type) {
    const auto found = std::ranges::find(_buttons, type, &SubscriptionNavigationBarButton::Type);
    if (found == _buttons.end() || *found == _selected) {
        return;
    }
    _selected = *found;
    _basicButtonTransitionFinised = _basicButtonTransitionFinised && !_selected->PlayButton();
    SetupTransition();
}

void BaseNavigationBar::OnUpdate() {
    UpdateOpenClose();
    if (IsClosed()) {
        return;
    }
    if (!ShouldClose || !_selected->PlayButton()) {
        UpdateSelection();
    }
    UpdateHolderSize();
}

void BaseNavigationBar::UpdateOpenClose() {
    const float step = (ShouldClose ? -1.0F : 1.0F) * engine::Time::Delta();
    _openCloseTimer = std::clamp(_openCloseTimer + step, 0.0F, _parts.openCloseTimeTotal);
    if (engine::Node& holder = _parts.holder.GetNode(); holder.IsActiveSelf() == IsClosed()) {
        holder.SetActive(!IsClosed());
        _openCloseTimer = 0;
        _transitionTimer = _parts.transitionTime;
    }
    _openCloseTransition = Evaluate(Ease::OutSine, Clamp01(_openCloseTimer / _parts.openCloseTimeBackground));
    if (!_parts.holder.GetNode().IsActiveSelf()) {
        return;
    }
    _parts.holder.SetAnchoredPosition(Lerp(DisappearedAnchoredPos(), AppearedAnchoredPos(), _openCloseTransition));
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        const float shown =
            StaggeredPop(_openCloseTimer / _parts.openCloseTimeTotal, i, _buttons.size(), kit::POP_OVERSHOOT);
        _buttons[i]->SetShown(_buttons[i] == _selected ? 1 : shown);
    }
}

void BaseNavigationBar::UpdateSelection() {
    const float progress = Evaluate(Ease::OutQuart, Clamp01(_transitionTimer / _parts.transitionTime));
    for (SubscriptionNavigationBarButton* button : _buttons) {
        button->UpdateLooks(progress, button == _selected);
    }
    UpdateMask(progress);
    _transitionTimer = std::min(_transitionTimer + engine::Time::Delta(), _parts.transitionTime);
}

void BaseNavigationBar::UpdateMask(float progress) {
    const bool atPlay = _selected->PlayButton();
    engine::Node& mask = _parts.mask.GetNode();
    engine::Vec3 position = mask.Position();
    position[_along] = Lerp(_startingMaskPosition, _selected->GetNode().Position()[_along], progress);
    mask.SetPosition(position);

    const DynamicSize length = atPlay ? _parts.playButtonMaskHeight : _parts.normalButtonMaskHeight;
    _parts.mask.GetRect().SetSize(_along,
                                  Lerp(_startingMaskLength, SubscriptionRoot::GetDynamicSize(length), progress));

    if (atPlay || !_basicButtonTransitionFinised) {
        const auto lastFrame = static_cast<float>(_parts.maskSprites.size() - 1);
        _parts.mask.SetSprite(_parts.maskSprites[engine::CeilToInt(lastFrame * (atPlay ? 1 - progress : progress))]);
        _basicButtonTransitionFinised = !atPlay && progress >= 1;
    }
}

void BaseNavigationBar::UpdateHolderSize() {
    const float size = SubscriptionRoot::GetDynamicSize(_parts.holderWidth);
    _parts.holder.SetSize(_along == engine::ui::Vertical ? engine::ui::Horizontal : engine::ui::Vertical, size);
    SetSize(size);
}

void BaseNavigationBar::SetupTransition() {
    for (SubscriptionNavigationBarButton* button : _buttons) {
        button->CaptureLooks();
    }
    _transitionTimer = 0;
    _startingMaskLength = _parts.mask.GetRect().Size()[_along];
    _startingMaskPosition = _parts.mask.GetNode().Position()[_along];
}

} // namespace quillora::subscription
