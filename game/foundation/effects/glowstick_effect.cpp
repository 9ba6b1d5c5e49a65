#include "game/foundation/effects/glowstick_effect.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/scene/node.hpp"

#include <array>

namespace lumbrook {
namespace {

using namespace engine;

struct ColorData {
    ItemTypes left;
    ItemTypes right;
    Color color;
};

constexpr std::array<ColorData, 4> COLORS{{
    {ItemTypes::GlowstickGreenLeft, ItemTypes::GlowstickGreenRight, Color::Hex(0x9cff8a)},
    {ItemTypes::GlowstickPurpleLeft, ItemTypes::GlowstickPurpleRight, Color::Hex(0xd29bff)},
    {ItemTypes::GlowstickRedLeft, ItemTypes::GlowstickRedRight, Color::Hex(0xff7f92)},
    {ItemTypes::GlowstickYellowLeft, ItemTypes::GlowstickYellowRight, Color::Hex(0xfff07a)},
}};

} // namespace

GlowstickEffect::GlowstickEffect(Directions direction, int sortingOrder)
    : _direction(direction), _particles(AddParticles(GetNode(), "Glow", "shared/glowstick",
                                                     {.order = sortingOrder, .playOnActivate = false})) {
    GetNode().SetActive(false);
}

void GlowstickEffect::TryActivate(ItemTypes itemType) {
    for (const auto& [left, right, color] : COLORS) {
        if (itemType == left || itemType == right) {
            _particles.SetStartColor(color);
            _isActivated = true;
            GetNode().SetActive(true);
        }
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
