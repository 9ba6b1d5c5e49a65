#pragma once

#include "game/claw/items/item_kind.hpp"

namespace lumbrook::claw {

/// Brings the claw that it shows into play when it is won big. It glows.
class PowerUp final : public ItemBase {
public:
    template <class... Args>
    explicit PowerUp(const ItemTemplate& itemTemplate, Args&&... args)
        : ItemBase(itemTemplate, std::forward<Args>(args)...), _clawType(KindOfItem<ClawType>(itemTemplate.key)) {}

    ClawType GetClawType() const { return _clawType; }
    std::string Key() const override { return std::string(engine::NameOf(_clawType)); }

private:
    ClawType _clawType;
};

} // namespace lumbrook::claw
