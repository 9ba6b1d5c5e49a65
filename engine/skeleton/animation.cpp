/*
 * Evaluates keyed and oscillating motions and writes them into poses. Animation::Apply turns
 * seconds into a share of the duration, each channel sums its terms at that time, and each motion
 * maps it to a place within its window and repeats. Pose::BlendTowards mixes two poses for a fade.
 */
#include "engine/skeleton/animation.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// A little over half a turn, so that a limb that swings widely does not change direction during a fade.
constexpr float LONGEST_TURN = 200;

/// The place within the current repeat. The end of a repeat is 1, so a finished motion holds its last key.
float Wrap(float time) {
    // 1.25 gives 0.25, -0.25 gives 0.75 and 2 gives 1, but 0 stays 0.
    const float rest = time - std::floor(time);
    return rest == 0 && time > 0 ? 1 : rest;
}

// Needs at least one key, in order of time. A segment uses the ease of the key it leads to, and of
// several keys at the same time the last one holds from there on.
float KeyedValue(const std::vector<Motion::Key>& keys, float time) {
    const auto next = std::ranges::find_if(keys, [time](const Motion::Key& key) { return key.time > time; });
    if (next == keys.begin()) {
        return next->value;
    }
    const Motion::Key& last = *(next - 1);
    if (next == keys.end() || !next->ease) {
        return last.value;
    }
    const float progress = (time - last.time) / (next->time - last.time);
    return last.value + (next->value - last.value) * Evaluate(*next->ease, progress);
}

} // namespace

float Motion::At(float time) const {
    const float place = Wrap(std::clamp((time - start) / (end - start), 0.0f, 1.0f) * repeats - phase);
    switch (shape) {
    case Shape::Wave: return amplitude * std::sin(place * 2 * std::numbers::pi_v<float>);
    case Shape::Hop: return amplitude * 4 * place * (1 - place);
    case Shape::Keys: break;
    }
    return KeyedValue(keys, place);
}

float Channel::At(float time) const {
    float sum = 0;
    for (const Term& term : terms) {
        // The envelope is read at the same place as the motion, so both start anew with each of
        // the term's repeats.
        const float place = Wrap(time * term.repeats);
        sum += term.weight * term.motion.At(place) * (term.envelope ? term.envelope->At(place) : 1);
    }
    return sum;
}

void Pose::BlendTowards(const Pose& other, float amount) {
    for (size_t i = 0; i < bones.size(); ++i) {
        float change = other.bones[i] - bones[i];
        // A change of 270 degrees becomes -90, while one of 190 is kept.
        if (std::abs(change) > LONGEST_TURN && static_cast<Property>(i % BONE_VALUES) == Property::Rotation) {
            change = std::remainder(change, 360.0f);
        }
        bones[i] += change * amount;
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        // A picture is an index, so a value between two of them would mean a different picture or
        // none.
        const bool isPicture = static_cast<Property>(i % SLOT_VALUES + BONE_VALUES) == Property::Picture;
        slots[i] += (other.slots[i] - slots[i]) * (isPicture ? std::round(amount) : amount);
    }
}

void Animation::Apply(Pose& pose, float seconds, float alpha) const {
    // Without a duration the final values apply at once.
    const float time = duration > 0 ? std::clamp(seconds / duration, 0.0f, 1.0f) : 1;
    for (const Channel& channel : channels) {
        float& value = pose.At(channel.target, channel.property);
        if (channel.property != Property::Picture) {
            value += (channel.At(time) - value) * alpha;
        } else if (alpha > 0) {
            value = channel.At(time);
        }
    }
}

} // namespace engine
