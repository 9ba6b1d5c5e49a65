#pragma once

#include <functional>

#include "engine/scene/component.hpp"

namespace quillora::subscription {

/// Runs an action each time that it is activated.
class ActionOnEnable final : public engine::Component {
public:
    explicit ActionOnEnable(std::function<void()> action) : action(std::move(action)) {}

    void OnActivate() override { action(); }

private:
    std::function<void()> action;
};

/// Runs an action each time that it is deactivated.
class ActionOnDisable final : public engine::Component {
public:
    explicit ActionOnDisable(std::function<void()> action) : action(std::move(action)) {}

    void OnDeactivate() override { action(); }

private:
    std::function<void()> action;
};

} // namespace quillora::subscription
