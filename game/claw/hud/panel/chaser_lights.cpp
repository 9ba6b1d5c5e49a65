/*
 * Spreads bulbs evenly along a rectangle and lights them with a wave worked out from the clock at
 * each Emit, so nothing has to be updated between frames. The sign of the speed sets both the way
 * the light runs and the side on which its tail fades.
 */
#include "game/claw/hud/panel/chaser_lights.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/sprite.hpp"
#include "engine/time/time.hpp"

#include <array>
#include <cmath>

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr std::array BULB_COLORS{Color::Hex(0xffd447), Color::Hex(0xff6fae), Color::Hex(0x5fd4ff),
                                 Color::Hex(0x8fe86a)};
/// From one lit bulb to the next.
constexpr float WAVE_LENGTH = 5;

} // namespace

ChaserLights::ChaserLights(float spacing, float speed) : _spacing(spacing), _speed(speed) {
    SetBlocksTouches(false);
}

void ChaserLights::Emit(DrawList& list) {
    const Sprite bulb = "claw/cabinet/bulb";
    const Sprite light = "claw/cabinet/bulb_light";
    const Sprite glow = "claw/cabinet/bulb_glow";
    const Rect rect = GetRect().LocalRect();
    const Vec2 span = rect.width > rect.height ? Vec2(rect.width, 0) : Vec2(0, rect.height);
    // The spacing is only approximate: a span of 800 at 82 gives 10 bulbs, 80 apart. A count of 0
    // skips the loop, and with it the division by the count.
    const int count = RoundToInt(glm::length(span) / _spacing);
    const auto head = static_cast<float>(std::fmod(Time::Now() * _speed, WAVE_LENGTH));
    for (int index = 0; index < count; ++index) {
        const auto place = static_cast<float>(index);
        const Vec3 center{rect.Center() + span * ((place + 0.5f) / static_cast<float>(count) - 0.5f), 0};
        // With the head at 3 and a positive speed, bulb 3 is full, 2 has 0.7, 1 has 0.2 and 4 is
        // dark. The sign puts the tail on the other side when the light runs backwards.
        const float brightness = Clamp01(1.2f - Repeat((head - place) * Sign(_speed), WAVE_LENGTH) / 2);
        const Color color = BULB_COLORS.at(index % BULB_COLORS.size());
        const auto add = [&](const Sprite& sprite, Color tint) {
            list.AddSprite(sprite, center, {ART_UNITS_PER_WORLD_UNIT, 0, 0}, {0, ART_UNITS_PER_WORLD_UNIT, 0}, tint);
        };
        add(glow, Lerp(color, colors::WHITE, 0.55f).WithAlpha(brightness));
        add(bulb, color);
        add(light, colors::WHITE.WithAlpha(0.25f + 0.75f * brightness));
    }
}

} // namespace lumbrook::claw
