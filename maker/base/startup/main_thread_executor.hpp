#pragma once

#include "engine/scene/component.hpp"

#include <functional>

namespace quillora {

/// Runs on the main thread what the plugin's and the SDKs' threads hand over. Actions handed over before it exists
/// wait for it.
class MainThreadExecutor final : public engine::Component {
public:
    /// Creates its persistent object; once, after the first scene has loaded.
    static void Init();
    /// Any thread may call it.
    static void Execute(std::function<void()> action);

    /// Also runs the actions added meanwhile. One that throws leaves the rest for the next frame.
    void OnUpdate() override;
};

} // namespace quillora
