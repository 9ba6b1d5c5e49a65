#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/path.hpp"
#include "engine/tween/tween.hpp"

/// Makes and stops tweens. Those that move, turn or scale have the node as their target; the others the object given.
namespace engine::tween {

/// What a tween ends with, and can be killed by; made from a pointer or a reference.
struct Target {
    Ref<const Tracked> object;

    Target(const Tracked& target) : object(&target) {}
    Target(const Tracked* target) : object(target) {}
};

/// The general form: `begin` runs when the tween starts, and returns the function that is given the eased progress.
Tween Custom(Target target, Seconds duration, std::function<std::function<void(float)>()> begin);
Tween Sequence(Target target);
Tween Delay(Target target, Seconds delay, Tween::Callback callback);

/// From the value that `get` gives when the tween starts.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween Value(Target target, Get get, Set set, std::type_identity_t<T> to, Seconds duration) {
    return Custom(target, duration, [=] {
        return [=, from = T(get())](float t) mutable { set(t == 1 ? to : static_cast<T>(from + (to - from) * t)); };
    });
}
Tween Value(Target target, float from, float to, Seconds duration, std::function<void(float)> set);

Tween Move(Node& node, Vec3 to, Seconds duration);
Tween LocalMove(Node& node, Vec3 to, Seconds duration);
// A tween of one axis leaves the others alone, so several can run together.
Tween MoveX(Node& node, float to, Seconds duration);
Tween MoveY(Node& node, float to, Seconds duration);
Tween MoveZ(Node& node, float to, Seconds duration);
Tween LocalMoveX(Node& node, float to, Seconds duration);
Tween LocalMoveY(Node& node, float to, Seconds duration);
Tween Scale(Node& node, Vec3 to, Seconds duration);
Tween Scale(Node& node, float to, Seconds duration);

enum class Turn {
    /// Each angle takes the shorter way.
    Shortest,
    /// The given angles are added to the present ones.
    By
};
Tween Rotate(Node& node, Vec3 degrees, Seconds duration, Turn turn = Turn::Shortest);
Tween LocalRotate(Node& node, Vec3 degrees, Seconds duration, Turn turn = Turn::Shortest);

/// Along a path that starts where the node stands when the tween starts.
Tween MoveAlong(Node& node, PathDef path, Seconds duration);

// A punch swings out by `punch` and dies away to where it began. `vibrato` is swings per second; `elasticity` is how
// far it swings back past the start, from 0 to 1. Punches and shakes act on the local placement.
Tween PunchScale(Node& node, Vec3 punch, Seconds duration, int vibrato = 10, float elasticity = 1);

struct Shake {
    /// The reach on each axis.
    Vec3 strength{1, 1, 0};
    int vibrato = 10;
    /// How far, in degrees, each swing may stray from the opposite of the one before.
    float randomness = 90;
    bool fadeOut = true;
};
Tween ShakeRotation(Node& node, Seconds duration, const Shake& shake);
Tween ShakeScale(Node& node, Seconds duration, const Shake& shake);
/// Shakes any value: `set` is given the offset from where it began.
Tween ShakeOffset(Target target, Seconds duration, const Shake& shake, std::function<void(Vec3)> set);

/// For anything with `Alpha` and `SetAlpha`.
template <class T>
Tween Fade(T& object, float to, Seconds duration) {
    return Value(
        object, [&object] { return object.Alpha(); }, [&object](float alpha) { object.SetAlpha(alpha); }, to, duration);
}

/// For anything with `GetColor` and `SetColor`.
template <class T>
Tween Tint(T& object, Color to, Seconds duration) {
    return Value(
        object, [&object] { return object.GetColor(); }, [&object](Color color) { object.SetColor(color); }, to,
        duration);
}

// Killing runs kill callbacks but no completions, and leaves tweens inside sequences alone.
void Kill(Target target);
void KillById(int id);
/// Kills everything but the tweens of spared nodes.
void KillAll();
/// Keeps `KillAll` off the tweens whose target is this node, a node below it or one of their components.
void Spare(Node& root);
void Complete(Target target);
bool IsTweening(Target target);

// The frame loop's side.
void Update();
void Shutdown();

} // namespace engine::tween
