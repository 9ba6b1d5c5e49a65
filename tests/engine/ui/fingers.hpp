/*
 * Feeds touches into the real input and steps a frame after each, so the UI sees them one by one.
 * Tap and Drag are built from Down, Move and Up with finger 0.
 */
#pragma once

#include "engine/input/input.hpp"
#include "tests/support/frames.hpp"

/// Real touch input, one frame a call.
namespace test {

inline void Down(engine::Vec2 point, long finger = 0) {
    engine::Input::FeedDown(finger, point);
    StepFrames();
}

inline void Move(engine::Vec2 point, long finger = 0) {
    engine::Input::FeedMove(finger, point);
    StepFrames();
}

inline void Up(engine::Vec2 point, long finger = 0) {
    engine::Input::FeedUp(finger, point);
    StepFrames();
}

inline void Tap(engine::Vec2 point) {
    Down(point);
    Up(point);
}

/// Leaves the finger down.
inline void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10) {
    Down(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 to frames makes the last move land exactly on the target.
        Move(engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

} // namespace test
