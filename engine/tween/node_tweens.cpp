/*
 * Builds the tweens that move, turn, scale, punch and shake a node. Most go through `Drive`, which
 * joins a `Property` with a plan: a function made from the start value that returns the whole
 * vector for a progress. Single axes use `Value` instead, so that they leave the other axes alone.
 * Punches and shakes are worked out up front as `Swings` and added to the start value.
 */
#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"

namespace engine::tween {
namespace {

/// One of a node's vectors.
struct Property {
    // Member pointers let one helper serve position, angles and scale, in world or local space.
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3);
};

constexpr Property POSITION{&Node::Position, &Node::SetPosition};
constexpr Property LOCAL_POSITION{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property EULER{&Node::Euler, &Node::SetEuler};
constexpr Property LOCAL_EULER{&Node::LocalEuler, &Node::SetLocalEuler};
constexpr Property SCALE{&Node::LocalScale, &Node::SetLocalScale};

/// Offsets that are visited in turn, ending at rest.
struct Swings {
    std::vector<Vec3> offsets;
    /// Whether each swing takes longer than the one before.
    bool slowing = true;

    // With three slowing swings the whole is 1 + 2 + 3 = 6 units. A share of 0.5 is 3 units, which
    // uses up the first two swings and stands at the start of the third, on the second offset.
    Vec3 At(float share) const {
        const auto count = static_cast<float>(offsets.size());
        float time = Clamp01(share) * (slowing ? count * (count + 1) / 2 : count);
        Vec3 from(0);
        for (std::size_t i = 0; i < offsets.size(); from = offsets[i++]) {
            const float length = slowing ? static_cast<float>(i + 1) : 1;
            if (time < length) {
                return Lerp(from, offsets[i], Evaluate(Ease::OutQuad, time / length));
            }
            time -= length;
        }
        // Reached at share 1, where `time` has used up all swings, so the end is exactly at rest.
        return Vec3(0);
    }
};

// At least two, as the last swing is kept for the way back to rest. Half a second at vibrato 10
// gives 5.
int SwingCount(Seconds duration, int vibrato) {
    return std::max(2, static_cast<int>(duration * static_cast<float>(vibrato)));
}

// Even swings follow the punch and odd ones go the other way, scaled by `elasticity`; at 0 they
// just return to the start value. Four swings at elasticity 0.5 visit 1, -0.375, 0.5 and 0 times
// the punch.
Swings PunchSwings(Vec3 punch, Seconds duration, int vibrato, float elasticity) {
    const int count = SwingCount(duration, vibrato);
    Swings swings{std::vector<Vec3>(count, Vec3(0))};
    for (int i = 0; i < count - 1; ++i) {
        const float left = 1 - static_cast<float>(i) / static_cast<float>(count);
        swings.offsets[i] = punch * left * (i % 2 == 0 ? 1 : -Clamp01(elasticity));
    }
    return swings;
}

// The random draws happen here, when the tween is made, so its loops and restarts repeat the same
// shake. `fadeOut` both weakens the swings and makes them slower.
Swings ShakeSwings(Seconds duration, const Shake& shake) {
    const int count = SwingCount(duration, shake.vibrato);
    Swings swings{std::vector<Vec3>(count, Vec3(0)), shake.fadeOut};
    float angle = Random::Range(0.0F, 360.0F);
    for (int i = 0; i < count - 1; ++i) {
        const float left = shake.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        swings.offsets[i] = Vec3(Rotated({1, 0}, angle), i % 2 == 0 ? 1 : -1) * shake.strength * left;
        // Half a turn sends the next swing to about the opposite side; `randomness` is the most it
        // strays from that, in degrees.
        angle += 180 + Random::Range(-shake.randomness, shake.randomness);
    }
    return swings;
}

/// `makePlan` is given the start value, and returns the value for each progress.
template <class MakePlan>
Tween Drive(Node& node, Property property, Seconds duration, MakePlan makePlan) {
    // The start value is read when the outer function runs, not when the tween is made, so changes
    // before then count. The node is held by reference, which relies on the tween ending with its
    // target.
    return Custom(node, duration, [&node, property, makePlan] {
        return [&node, property, plan = makePlan((node.*property.get)())](float t) { (node.*property.set)(plan(t)); };
    });
}

Tween Whole(Node& node, Property property, Vec3 to, Seconds duration) {
    // Unclamped, so that back and elastic eases can pass the target. Progress 1 returns `to`
    // itself, as the interpolation could be off by rounding.
    return Drive(node, property, duration,
                 [to](Vec3 from) { return [=](float t) { return t == 1 ? to : LerpUnclamped(from, to, t); }; });
}

Tween OneAxis(Node& node, Property property, Axis axis, float to, Seconds duration) {
    const auto index = static_cast<int>(axis);
    const auto get = [&node, property, index] { return (node.*property.get)()[index]; };
    // Reads the vector afresh on each call and replaces one component, so tweens of different axes
    // can run on one node together.
    const auto set = [&node, property, index](float value) {
        Vec3 whole = (node.*property.get)();
        whole[index] = value;
        (node.*property.set)(whole);
    };
    return Value(node, get, set, to, duration);
}

// `By` takes the degrees as the change itself; the other turns take the difference from the start.
// From 350 to 10 that is -340, which `Shortest` wraps to 20.
Tween Turning(Node& node, Property property, Vec3 degrees, Seconds duration, Turn turn) {
    return Drive(node, property, duration, [=](Vec3 from) {
        Vec3 change = turn == Turn::By ? degrees : degrees - from;
        if (turn == Turn::Shortest) {
            change = {DeltaAngle(0, change.x), DeltaAngle(0, change.y), DeltaAngle(0, change.z)};
        }
        return [=](float t) { return from + change * t; };
    });
}

Tween Along(Node& node, Property property, PathDef def, Seconds duration) {
    // The path is built once the start value is known, as that is its first point. `Path::At`
    // clamps its share, so an overshooting ease stops at the ends of the path.
    return Drive(node, property, duration, [def = std::move(def)](Vec3 from) {
        return [path = Path(from, def)](float t) { return path.At(t); };
    });
}

Tween Swinging(Node& node, Property property, const Swings& swings, Seconds duration) {
    const auto makePlan = [swings](Vec3 from) { return [=](float t) { return from + swings.At(t); }; };
    // The swings are eased one by one in `Swings::At`; the default out-quad on top would distort
    // their timing.
    return Drive(node, property, duration, makePlan).SetEase(Ease::Linear);
}

} // namespace

Tween Move(Node& node, Vec3 to, Seconds duration) {
    return Whole(node, POSITION, to, duration);
}

Tween MoveX(Node& node, float to, Seconds duration) {
    return OneAxis(node, POSITION, Axis::X, to, duration);
}

Tween MoveY(Node& node, float to, Seconds duration) {
    return OneAxis(node, POSITION, Axis::Y, to, duration);
}

Tween MoveZ(Node& node, float to, Seconds duration) {
    return OneAxis(node, POSITION, Axis::Z, to, duration);
}

Tween LocalMove(Node& node, Vec3 to, Seconds duration) {
    return Whole(node, LOCAL_POSITION, to, duration);
}

Tween LocalMoveX(Node& node, float to, Seconds duration) {
    return OneAxis(node, LOCAL_POSITION, Axis::X, to, duration);
}

Tween LocalMoveY(Node& node, float to, Seconds duration) {
    return OneAxis(node, LOCAL_POSITION, Axis::Y, to, duration);
}

Tween Scale(Node& node, Vec3 to, Seconds duration) {
    return Whole(node, SCALE, to, duration);
}

Tween Scale(Node& node, float to, Seconds duration) {
    return Scale(node, Vec3(to), duration);
}

Tween Rotate(Node& node, Vec3 degrees, Seconds duration, Turn turn) {
    return Turning(node, EULER, degrees, duration, turn);
}

Tween LocalRotate(Node& node, Vec3 degrees, Seconds duration, Turn turn) {
    return Turning(node, LOCAL_EULER, degrees, duration, turn);
}

Tween MoveAlong(Node& node, PathDef path, Seconds duration) {
    return Along(node, POSITION, std::move(path), duration);
}

Tween PunchScale(Node& node, Vec3 punch, Seconds duration, int vibrato, float elasticity) {
    return Swinging(node, SCALE, PunchSwings(punch, duration, vibrato, elasticity), duration);
}

Tween ShakeScale(Node& node, Seconds duration, const Shake& shake) {
    return Swinging(node, SCALE, ShakeSwings(duration, shake), duration);
}

Tween ShakeRotation(Node& node, Seconds duration, const Shake& shake) {
    return Swinging(node, LOCAL_EULER, ShakeSwings(duration, shake), duration);
}

// Hands the bare offset to `set` instead of adding it to a start value, so the caller decides what
// it is applied to. The value driven from 0 to 1 is the share of the swings, and the last call
// passes a zero offset.
Tween ShakeOffset(Target target, Seconds duration, const Shake& shake, std::function<void(Vec3)> set) {
    const auto apply = [swings = ShakeSwings(duration, shake), set = std::move(set)](float t) { set(swings.At(t)); };
    return Value(target, 0, 1, duration, apply).SetEase(Ease::Linear);
}

} // namespace engine::tween
