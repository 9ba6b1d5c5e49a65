#pragma once

#include "game/claw/items/item_kind.hpp"

namespace lumbrook::claw {

/// An egg of one kind of Pomble, drawn with its rig in the skin of its area.
class Capsule final : public ItemBase {
public:
    template <class... Args>
    explicit Capsule(const ItemTemplate& itemTemplate, Args&&... args)
        : ItemBase(itemTemplate, std::forward<Args>(args)...), _pombleType(KindOfItem<PombleType>(itemTemplate.key)) {}

    PombleType GetPombleType() const { return _pombleType; }
    std::string Key() const override { return std::string(engine::NameOf(_pombleType)); }

private:
    PombleType _pombleType;
};

} // namespace lumbrook::claw
