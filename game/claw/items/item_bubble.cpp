#include "game/claw/items/item_bubble.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"

#include <array>

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr float INITIAL_ITEM_SCALE_OFFSET = 1.1f;
constexpr float TARGET_POSITION_Y_OFFSET = 0.025f;
constexpr Seconds PULSATE_ANIMATION_TIME = 0.45f;
constexpr Seconds HIDE_ANIMATION_TIME = 0.15f;
constexpr Vec2 MOVE_SPEED_RANGE{0.045f, 0.115f};
constexpr std::array PULSATE_SCALES{Vec3(0.96f, 1.04f, 1), Vec3(1.03f, 0.97f, 1)};
constexpr std::array SCALE_BY_ITEM_SIZE{1.0f, 0.55f, 0.25f};

} // namespace

void ItemBubble::Init(ItemBase& item, Seconds showDelay, float targetHeight, float threshold) {
    _item = item;
    _showDelay = showDelay;
    _threshold = threshold;
    _moveSpeed = Random::Range(MOVE_SPEED_RANGE.x, MOVE_SPEED_RANGE.y);
    _initialPosition = GetNode().Position();
    _targetPosition = {_initialPosition.x, targetHeight, _initialPosition.z};
    _initialScale = SCALE_BY_ITEM_SIZE.at(static_cast<std::size_t>(item.Size()));
    item.GetNode().SetLocalScale(item.GetNode().LocalScale() + (INITIAL_ITEM_SCALE_OFFSET - _initialScale));
    GetNode().SetActive(false);
}

void ItemBubble::UpdateManually(float currentItemsPercentage) {
    switch (_currentState) {
    case States::Waiting:
        if (!_hasAppeared && _threshold < currentItemsPercentage) {
            return;
        }
        if (IsReadyToShowUp()) {
            ShowUp();
        }
        break;
    case States::Showing: Rise(); break;
    case States::Hiding: UpdateHiding(); break;
    case States::Deactivated: break;
    }
    _stateDuration += Time::Delta();
}

void ItemBubble::OnPointerClick(const ui::PointerEvent&) {
    if (!IsInteractable()) {
        return;
    }
    BubbleClicked.Raise(*std::exchange(_item, nullptr));
    Hide();
}

void ItemBubble::SetState(States state) {
    _currentState = state;
    _stateDuration = 0;
}

void ItemBubble::ShowUp() {
    Node& node = GetNode();
    tween::Kill(node);
    node.SetLocalScale(0);
    node.SetPosition(_initialPosition);
    node.SetActive(true);
    tween::Scale(node, _initialScale, PULSATE_ANIMATION_TIME).SetEase(Ease::OutBack);
    SetState(States::Showing);
    _hasAppeared = true;
}

void ItemBubble::Rise() {
    if (IsAbleToPulsate()) {
        Pulsate();
    }
    if (HasReachedTarget()) {
        Hide();
    } else {
        GetNode().SetPosition(Lerp(_initialPosition, _targetPosition, _stateDuration * _moveSpeed));
    }
}

bool ItemBubble::IsAbleToPulsate() const {
    return !_pulsateSequence && _stateDuration >= PULSATE_ANIMATION_TIME;
}

bool ItemBubble::IsReadyToDeactivate() const {
    return !HasItem() && _stateDuration >= HIDE_ANIMATION_TIME;
}

bool ItemBubble::HasReachedTarget() const {
    return GetNode().Position().y >= _targetPosition.y - TARGET_POSITION_Y_OFFSET;
}

void ItemBubble::Pulsate() {
    _pulsateSequence = tween::Sequence(GetNode());
    for (const Vec3 scale : PULSATE_SCALES) {
        _pulsateSequence.Append(
            tween::Scale(GetNode(), scale * _initialScale, PULSATE_ANIMATION_TIME).SetEase(Ease::InOutSine));
    }
    _pulsateSequence.SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

void ItemBubble::Hide() {
    tween::Kill(GetNode());
    tween::Scale(GetNode(), 0, HIDE_ANIMATION_TIME).SetEase(Ease::InBack);
    SetState(States::Hiding);
}

void ItemBubble::UpdateHiding() {
    if (HasItem()) {
        SetState(States::Waiting);
    } else if (IsReadyToDeactivate()) {
        GetNode().SetActive(false);
        SetState(States::Deactivated);
    }
}

} // namespace lumbrook::claw
