#pragma once

#include "game/claw/items/item_base.hpp"

#include <stdexcept>

namespace lumbrook::claw {

/// An item that stands for one member of an enumeration, which its key names.
template <class Kind>
Kind KindOfItem(const std::string& key) {
    const std::optional<Kind> kind = engine::ParseEnum<Kind>(key);
    return kind ? *kind : throw std::invalid_argument(fmt::format("No item kind is named {}", key));
}

} // namespace lumbrook::claw
