#include "maker/club/profile/faq_child_view.hpp"

#include "engine/tween/ease.hpp"
#include "maker/club/audio/subscription_sound_manager.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {

void FAQChildView::Setup(std::string_view header, std::string_view body) {
    _looks.header.SetText(header);
    _looks.body.SetText(body);
    Step(0);
}

void FAQChildView::OnDeactivate() {
    _isClosing = true;
    _transitionTimer = 0;
    Step(0);
}

void FAQChildView::OnPointerClick(const engine::ui::PointerEvent&) {
    _isClosing = !_isClosing;
    SubscriptionSoundManager::PlaySound(SubscriptionSound::ButtonClick);
}

void FAQChildView::Step(engine::Seconds elapsed) {
    _transitionTimer = std::clamp(_transitionTimer + (_isClosing ? -elapsed : elapsed), 0.0F, _looks.openCloseTime);
    const float t =
        engine::Evaluate(engine::Ease::OutBack, _transitionTimer / _looks.openCloseTime, kit::POP_OVERSHOOT);
    FitLabels();
    GetRect().SetHeight(_looks.header.GetRect().Height() + _looks.body.GetRect().Height() * t);
    _looks.arrow.GetNode().SetLocalAngle(std::lerp(_looks.closedArrowAngle, _looks.openArrowAngle, t));
}

void FAQChildView::FitLabels() {
    _looks.body.GetRect().SetHeight(_looks.body.PreferredHeight() + _looks.bodyBottomSpacing);
    if (_looks.dynamicHeader) {
        const float height = _looks.header.PreferredHeight() + _looks.headerSpacing;
        _looks.header.GetRect().SetHeight(height);
        _looks.body.GetRect().SetAnchoredY(-height);
        _looks.arrow.SetAnchoredY(-height / 2);
    }
}

} // namespace quillora::subscription
