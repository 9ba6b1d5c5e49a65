#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/render/sprite.hpp"

#include <string>

namespace lumbrook {

/// Only the regular battery exists: every scene shows its energy in whole bars and a fill.
ENGINE_ENUM(BatteryType, Regular);

/// The pictures of one type of battery.
struct BatteryTypeData {
    /// Says which type the entry is.
    std::string name{};
    BatteryType batteryType = BatteryType::Regular;
    engine::Sprite barIcon{};
    engine::Sprite batterySprite{};
    engine::Sprite buttonBackground{};
};

} // namespace lumbrook
