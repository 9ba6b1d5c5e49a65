/*
 * Runs a bubble through a small state machine, driven by `UpdateManually` once a frame after
 * `Init`. It waits, pops up at its start, rises to the target height and hides; while it still
 * holds its item it then waits for the next round. A tap hands the item to the listener, and the
 * empty bubble hides for good. `stateDurationCounter` restarts with each state and times both the
 * delays and the rise.
 */
#include "game/claw/items/item_bubble.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"

#include <algorithm>

namespace lumbrook::claw {

using namespace engine;

void ItemBubble::SetBubbleSprite(std::string_view sprite) {
    bubbleRenderer.SetSprite(Sprite(sprite));
}

void ItemBubble::Init(ItemBase& item, Seconds showDelay, float targetHeight, float threshold) {
    _item = item;
    _showDelay = showDelay;
    _threshold = threshold;
    _moveSpeed = Random::Range(ItemBubble::MOVE_SPEED_RANGE.x, ItemBubble::MOVE_SPEED_RANGE.y);
    _initialPosition = GetNode().Position();
    _targetPosition = {_initialPosition.x, targetHeight, _initialPosition.z};
    // The table has to hold the item's size, as the result of the search is used directly.
    _initialScale = std::ranges::find(scaleByItemSize, item.Size(), &std::pair<ItemSize, float>::first)->second;
    // Makes up in part for the smaller bubble, whose scale the item inherits: in a Small one
    // (0.25) an item of scale 1 is set to 1.85 and shows at about 0.46, in a Big one at 1.1.
    item.GetNode().SetLocalScale(item.GetNode().LocalScale() + (ItemBubble::INITIAL_ITEM_SCALE_OFFSET - _initialScale));
    GetNode().SetActive(false);
}

void ItemBubble::UpdateManually(float currentItemsPercentage) {
    switch (_currentState) {
    case States::Waiting:
        // Returning early keeps the clock still, so the delay starts to count only when the fill
        // level is down to the threshold. With a threshold of 0.6, a level of 0.8 holds the bubble
        // back and 0.6 lets it go on. Later rounds skip this test.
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
    stateDurationCounter += Time::Delta();
}

void ItemBubble::OnPointerClick(const ui::PointerEvent&) {
    if (!IsInteractable()) {
        return;
    }
    // The bubble is emptied before the listener runs, so `HasItem` is already false there and a
    // nested tap is ignored.
    BubbleClicked.Raise(*std::exchange(_item, nullptr));
    Hide();
}

void ItemBubble::SetState(States state) {
    _currentState = state;
    stateDurationCounter = 0;
}

void ItemBubble::ShowUp() {
    Node& node = GetNode();
    tween::Kill(node);
    node.SetLocalScale(0);
    node.SetPosition(_initialPosition);
    node.SetActive(true);
    tween::Scale(node, _initialScale, ItemBubble::PULSATE_ANIMATION_TIME).SetEase(Ease::OutBack);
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
        // The speed is a share of the way per second, whatever the height: at 0.1 the whole rise
        // takes 10 s.
        GetNode().SetPosition(Lerp(_initialPosition, _targetPosition, stateDurationCounter * _moveSpeed));
    }
}

bool ItemBubble::IsAbleToPulsate() const {
    // The pop-up in `ShowUp` drives the same scale for the same 0.45 s, so the pulsation has to
    // wait for its end.
    return !_pulsateSequence && stateDurationCounter >= ItemBubble::PULSATE_ANIMATION_TIME;
}

bool ItemBubble::IsReadyToDeactivate() const {
    return !HasItem() && stateDurationCounter >= ItemBubble::HIDE_ANIMATION_TIME;
}

bool ItemBubble::HasReachedTarget() const {
    return GetNode().Position().y >= _targetPosition.y - ItemBubble::TARGET_POSITION_Y_OFFSET;
}

void ItemBubble::Pulsate() {
    _pulsateSequence = tween::Sequence(GetNode());
    for (const Vec3 scale : pulsateAnimationScale) {
        _pulsateSequence.Append(tween::Scale(GetNode(), scale * _initialScale, ItemBubble::PULSATE_ANIMATION_TIME)
                                    .SetEase(Ease::InOutSine));
    }
    _pulsateSequence.SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

void ItemBubble::Hide() {
    tween::Kill(GetNode());
    tween::Scale(GetNode(), 0, ItemBubble::HIDE_ANIMATION_TIME).SetEase(Ease::InBack);
    SetState(States::Hiding);
}

void ItemBubble::UpdateHiding() {
    // A bubble with an item goes back to waiting without sitting out the shrinking, which runs on
    // during the delay; `ShowUp` kills whatever is left of it.
    if (HasItem()) {
        SetState(States::Waiting);
    } else if (IsReadyToDeactivate()) {
        GetNode().SetActive(false);
        SetState(States::Deactivated);
    }
}

} // namespace lumbrook::claw
