#pragma once

#include "engine/core/color.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/scene/component.hpp"
#include "game/foundation/shared/enums.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
}

namespace lumbrook {

/// The sparkle of a glowstick in one hand. Put it on a node that follows the hand; it switches that node on and off.
class GlowstickEffect final : public engine::Component {
public:
    /// One row of the colour table: a glowstick item and the colour of its sparkle.
    struct ColorData {
        std::string name;
        ItemTypes item;
        engine::Color color;
    };

    /// One row for each glowstick, of either hand.
    static std::vector<ColorData> GlowstickColors();

    explicit GlowstickEffect(Directions direction, int sortingOrder = 1,
                             std::vector<ColorData> colorData = GlowstickColors());

    Directions Direction() const { return _direction; }
    bool IsActivated() const { return _isActivated; }

    /// Does nothing for an item that is no glowstick.
    void TryActivate(ItemTypes itemType);
    void PlayEffect();
    void StopEffect();

private:
    /// Built from the rows on first use.
    const engine::OrderedMap<ItemTypes, engine::Color>& CachedColorMap();

    Directions _direction;
    std::vector<ColorData> _colorData;
    engine::ParticleSystem& _particles;
    std::optional<engine::OrderedMap<ItemTypes, engine::Color>> _cachedColorMap;
    bool _isActivated = false;
};

} // namespace lumbrook
