#pragma once

#include "engine/tween/tween.hpp"
#include "game/foundation/ui/item_graphic.hpp"

#include <deque>
#include <vector>

namespace lumbrook {
class ManualBasicObjectAnimator;
}

namespace lumbrook::hub {

/// The bag at the foot of the shop. It only shows what was bought: each good flies into a slot, and when all are
/// taken the oldest sinks to make room.
class ShopBag final : public engine::ui::WithRect<> {
public:
    struct Definition {
        /// These and the flying picture are children of the bag's node, whose origin is the bag's mouth.
        std::vector<ItemGraphic*> items;
        ItemGraphic& flyingItem;
        std::vector<ManualBasicObjectAnimator*> sparkles;
    };

    /// Ready at once; `Init` starts it over from the slots' present places.
    explicit ShopBag(Definition definition);

    /// The shop moves the bag by it.
    engine::ui::RectTransform& RectTransform() const { return GetRect(); }
    void Init();
    void Clear();
    void UpdateManually() const;
    // Each flies into the bag; false while the last good is still flying.
    bool AddCapsule(const ItemGraphicData& pombleData) { return TryAdd(pombleData); }
    bool AddFood(const ItemGraphicData& foodData) { return TryAdd(foodData); }

private:
    /// Capsules and food fly alike.
    bool TryAdd(const ItemGraphicData& good);
    ItemGraphic& TakeSlot();
    void Land(ItemGraphic& slot);

    Definition _parts;
    std::vector<engine::Vec3> _slotPositions;
    /// In use, oldest first.
    std::deque<ItemGraphic*> _bagItems;
    std::vector<ItemGraphic*> _available;
    engine::Tween _flyTween;
};

} // namespace lumbrook::hub
