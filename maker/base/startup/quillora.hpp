#pragma once

#include "engine/scene/component.hpp"

namespace quillora {

/// The start-up object: it starts the base package's static services, steps them once a frame, covers the game while
/// an ad shows, and saves on quit. It must be created before everything else in the first scene.
class Quillora final : public engine::Component {
public:
    /// The child that is active while an ad shows, if there is one.
    static constexpr std::string_view AD_OVERLAY_NAME = "AdOverlay";

    static Quillora* Instance();

    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    void SetOverlay(bool show);

    engine::Ref<engine::Node> _adOverlay;
};

} // namespace quillora
