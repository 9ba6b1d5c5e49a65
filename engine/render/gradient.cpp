/*
 * Blends between neighbouring keys, channel by channel, so colour and alpha keys may sit at
 * different positions.
 */
#include "engine/render/gradient.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class Key, class Channel>
float Sample(const std::vector<Key>& keys, float position, Channel channel) {
    if (keys.empty()) {
        return 1;
    }
    // The first key strictly beyond the position, so it differs from the previous one and the
    // division below is never by zero, even with two keys at one place. Between keys at 0.2 and
    // 0.6, position 0.3 gives t = 0.25; outside them the nearest key holds.
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.position > position; });
    if (next == keys.begin() || next == keys.end()) {
        return channel(next == keys.begin() ? keys.front() : keys.back());
    }
    const Key& previous = *std::prev(next);
    const float t = (position - previous.position) / (next->position - previous.position);
    return std::lerp(channel(previous), channel(*next), t);
}

} // namespace

Gradient Gradient::Between(Color start, Color end) {
    return {{{0, start}, {1, end}}, {{0, start.a}, {1, end.a}}};
}

Color Gradient::At(float position) const {
    return {Sample(colorKeys, position, [](const ColorKey& key) { return key.color.r; }),
            Sample(colorKeys, position, [](const ColorKey& key) { return key.color.g; }),
            Sample(colorKeys, position, [](const ColorKey& key) { return key.color.b; }),
            Sample(alphaKeys, position, [](const AlphaKey& key) { return key.alpha; })};
}

} // namespace engine
