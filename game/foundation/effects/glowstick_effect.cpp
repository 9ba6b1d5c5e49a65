/*
 * Tints one particle system by the glowstick item in hand and shows or hides the node that carries
 * it. TryActivate picks the colour and switches the node on, PlayEffect then starts the emission,
 * and StopEffect ends both. The colours come from a table of rows, turned into a map at the first
 * lookup.
 */
#include "game/foundation/effects/glowstick_effect.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/scene/node.hpp"

#include <utility>

namespace lumbrook {
using namespace engine;

std::vector<GlowstickEffect::ColorData> GlowstickEffect::GlowstickColors() {
    constexpr Color GREEN = Color::Hex(0x9cff8a);
    constexpr Color PURPLE = Color::Hex(0xd29bff);
    constexpr Color RED = Color::Hex(0xff7f92);
    constexpr Color YELLOW = Color::Hex(0xfff07a);
    return {
        {"Green, left", ItemTypes::GlowstickGreenLeft, GREEN},
        {"Green, right", ItemTypes::GlowstickGreenRight, GREEN},
        {"Purple, left", ItemTypes::GlowstickPurpleLeft, PURPLE},
        {"Purple, right", ItemTypes::GlowstickPurpleRight, PURPLE},
        {"Red, left", ItemTypes::GlowstickRedLeft, RED},
        {"Red, right", ItemTypes::GlowstickRedRight, RED},
        {"Yellow, left", ItemTypes::GlowstickYellowLeft, YELLOW},
        {"Yellow, right", ItemTypes::GlowstickYellowRight, YELLOW},
    };
}

GlowstickEffect::GlowstickEffect(Directions direction, int sortingOrder, std::vector<ColorData> colorData)
    : _direction(direction), _colorData(std::move(colorData)),
      _particles(
          AddParticles(GetNode(), "Glow", "shared/glowstick", {.order = sortingOrder, .playOnActivate = false})) {
    // Hidden until TryActivate finds a colour. With playOnActivate off, switching the node on
    // emits nothing by itself, so PlayEffect has to follow.
    GetNode().SetActive(false);
}

const OrderedMap<ItemTypes, Color>& GlowstickEffect::CachedColorMap() {
    if (!_cachedColorMap) {
        _cachedColorMap.emplace();
        for (const ColorData& row : _colorData) {
            // When two rows share an item, the first one wins.
            if (!_cachedColorMap->contains(row.item)) {
                (*_cachedColorMap)[row.item] = row.color;
            }
        }
    }
    return *_cachedColorMap;
}

void GlowstickEffect::TryActivate(ItemTypes itemType) {
    // An unknown item leaves an earlier colour and active state as they were.
    if (const Color* color = CachedColorMap().Find(itemType)) {
        _particles.SetStartColor(*color);
        _isActivated = true;
        GetNode().SetActive(true);
    }
}

void GlowstickEffect::PlayEffect() {
    _particles.Play();
}

void GlowstickEffect::StopEffect() {
    _particles.Stop();
    _isActivated = false;
    GetNode().SetActive(false);
}

} // namespace lumbrook
