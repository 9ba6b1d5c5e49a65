#pragma once

#include <functional>

#include "engine/scene/component.hpp"

namespace quillora::subscription {

/// Runs an action each time that it is activated.
class ActionOnEnable final : public engine::Component {
public:
    explicit ActionOnEnable(std::function<void()> action) : _action(std::move(action)) {}

    void OnActivate() override { _action(); }

private:
    std::function<void()> _action;
};

/// Runs an action each time that it is deactivated.
class ActionOnDisable final : public engine::Component {
public:
    explicit ActionOnDisable(std::function<void()> action) : _action(std::move(action)) {}

    void OnDeactivate() override { _action(); }

private:
    std::function<void()> _action;
};

} // namespace quillora::subscription
