#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace lumbrook {

/// Tells whoever follows a finger that it will hear no more of it, because the app lost the focus or was paused.
class InputHelper final : public engine::Component {
public:
    /// None before the persistent carrier is up.
    static InputHelper* Instance();

    engine::Event<> ApplicationInputLoss;

    void OnCreate() override;
    void OnPause(bool paused) override;
};

} // namespace lumbrook
