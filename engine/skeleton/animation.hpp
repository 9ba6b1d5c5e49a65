#pragma once

#include "engine/tween/ease.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A number over time, which runs from 0 to 1: keyed values or an oscillator.
struct Motion {
    enum class Shape { Keys, Wave, Hop };
    struct Key {
        float time = 0;
        float value = 0;
        /// How the value is reached; none jumps to it.
        std::optional<Ease> ease;
    };

    Shape shape = Shape::Keys;
    std::vector<Key> keys;
    float amplitude = 0;
    float repeats = 1;
    float phase = 0;
    float start = 0;
    float end = 1;

    float At(float time) const;
};

enum class Property { X, Y, Rotation, Skew, ScaleX, ScaleY, Stretch, Red, Green, Blue, Alpha, Picture, Order };

/// What an animation does to one property of one bone or slot: a sum of motions.
struct Channel {
    struct Term {
        Motion motion;
        std::optional<Motion> envelope;
        float weight = 1;
        float repeats = 1;
    };

    int target = 0;
    Property property = Property::X;
    std::vector<Term> terms;

    bool IsOfSlot() const { return property >= Property::Red; }
    float At(float time) const;
};

/// Every property of a rig at one moment. A bone's values are offsets from its setup pose, a slot's are absolute.
struct Pose {
    static constexpr int BONE_VALUES = 7;
    static constexpr int SLOT_VALUES = 6;

    std::vector<float> bones;
    std::vector<float> slots;

    float& At(int target, Property property) {
        const int index = static_cast<int>(property);
        return index < BONE_VALUES ? bones[target * BONE_VALUES + index]
                                   : slots[target * SLOT_VALUES + index - BONE_VALUES];
    }
    /// Cross-fades: bones turn the short way round and pictures change half-way.
    void BlendTowards(const Pose& other, float amount);
};

/// One named movement of a rig.
struct Animation {
    struct Cue {
        float seconds = 0;
        std::string name;
    };

    std::string name;
    float duration = 0;
    /// The track that its author meant it for.
    int track = 0;
    std::vector<Channel> channels;
    std::vector<Cue> events;

    /// Moves what it keys by `alpha` of the way from the pose's values to its own.
    void Apply(Pose& pose, float seconds, float alpha) const;
};

} // namespace engine
