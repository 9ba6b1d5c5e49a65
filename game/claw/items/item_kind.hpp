#pragma once

#include "game/claw/items/item_base.hpp"

#include <stdexcept>

namespace lumbrook::claw {

/// An item that stands for one member of an enumeration, which its template's key names and its own key gives back.
template <class Kind>
class ItemOfKind : public ItemBase {
public:
    /// Throws when the key names no member.
    template <class... Args>
    explicit ItemOfKind(const ItemTemplate& itemTemplate, Args&&... args)
        : ItemBase(itemTemplate, std::forward<Args>(args)...), _kind(KindNamed(itemTemplate.key)) {}

    std::string Key() const override { return std::string(engine::NameOf(_kind)); }

protected:
    Kind KindOfItem() const { return _kind; }

private:
    static Kind KindNamed(const std::string& key) {
        const std::optional<Kind> kind = engine::ParseEnum<Kind>(key);
        return kind ? *kind : throw std::invalid_argument(fmt::format("No item kind is named {}", key));
    }

    Kind _kind;
};

} // namespace lumbrook::claw
