/*
 * Shows purchases dropping into the bag: a single flying picture carries each good and hands it to
 * a slot on landing. A slot goes from _available to the flight, then to the back of _bagItems, and
 * is taken from the front again once none is free. _flyTween allows one flight at a time.
 */
#include "game/hub/ui/shop/shop_bag.hpp"

#include "engine/scene/node.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/tweens.hpp"
#include "game/foundation/animation/basic_object_animator.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Vec3 FLIGHT_START{-90, 450, 0};
constexpr Seconds APPEAR_TIME = 0.15F;
constexpr Seconds FLIGHT_TIME = 0.35F;
constexpr Vec2 SUNK_POSITION{0, -130};
constexpr Seconds SINK_TIME = 0.3F;

} // namespace

ShopBag::ShopBag(Definition definition) : _parts(std::move(definition)) {
    Init();
}

void ShopBag::Init() {
    _slotPositions.clear();
    for (const ItemGraphic* slot : _parts.items) {
        _slotPositions.push_back(slot->GetNode().LocalPosition());
    }
    Clear();
}

void ShopBag::Clear() {
    _flyTween.Kill();
    _parts.flyingItem.GetNode().SetActive(false);
    _available = _parts.items;
    _bagItems.clear();
    for (std::size_t i = 0; i < _parts.items.size(); ++i) {
        Node& slot = _parts.items[i]->GetNode();
        // A slot may still be sinking; its tween would move it off the place restored next.
        tween::Kill(slot);
        slot.SetLocalPosition(_slotPositions[i]);
        slot.SetActive(false);
    }
}

void ShopBag::UpdateManually() const {
    for (ManualBasicObjectAnimator* sparkle : _parts.sparkles) {
        sparkle->UpdateManual();
    }
}

bool ShopBag::TryAdd(const ItemGraphicData& good) {
    if (_flyTween) {
        return false;
    }
    ItemGraphic& slot = TakeSlot();
    Node& flying = _parts.flyingItem.GetNode();
    _parts.flyingItem.SetGraphic(good);
    flying.SetSiblingIndex(slot.GetNode().SiblingIndex());
    flying.SetLocalPosition(FLIGHT_START);
    flying.SetLocalScale(0);
    flying.SetActive(true);
    tween::Scale(flying, 1, APPEAR_TIME);
    _flyTween = tween::LocalMove(flying, slot.GetNode().LocalPosition(), FLIGHT_TIME)
                    .SetEase(Ease::InQuad)
                    .OnComplete([this, &slot] { Land(slot); });
    // Active only if the slot is being reused. The old good sinks in 0.3 s and the flight takes
    // 0.35 s, so it is gone before Land puts the new one there.
    if (slot.GetNode().IsActiveSelf()) {
        tween::MoveAnchored(slot.RectTransform(), SUNK_POSITION, SINK_TIME).SetEase(Ease::InBack);
    }
    return true;
}

ItemGraphic& ShopBag::TakeSlot() {
    // With four slots, goods one to four take slots 3, 2, 1 and 0, and the fifth gets slot 3 back.
    // At least one slot must exist.
    if (_available.empty()) {
        _available.push_back(_bagItems.front());
        _bagItems.pop_front();
    }
    ItemGraphic& slot = *_available.back();
    _available.pop_back();
    return slot;
}

void ShopBag::Land(ItemGraphic& slot) {
    Node& flying = _parts.flyingItem.GetNode();
    flying.SetActive(false);
    _bagItems.push_back(&slot);
    slot.SetGraphic(_parts.flyingItem.Data());
    slot.GetNode().SetLocalPosition(flying.LocalPosition());
    slot.GetNode().SetActive(true);
}

} // namespace lumbrook::hub
