#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.hpp"
#include "engine/time/time.hpp"

namespace test {

/// Runs whole engine frames of 1/60 s, letting background jobs and requests finish between them.
void StepFrames(int count = 1);
void StepSeconds(engine::Seconds duration);
/// Whether the condition came true in time.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, engine::Seconds limit = 10);

/// A new node in the current scene.
engine::Node& AddNode(std::string_view name = "Test");

} // namespace test
