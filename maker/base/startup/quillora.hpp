#pragma once

#include "engine/scene/component.hpp"

namespace quillora {

/// The start-up object: it starts the base package's static services, steps them once a frame, covers the game while
/// an ad shows, and saves on quit. It must be created before everything else in the first scene.
class Quillora final : public engine::Component {
public:
    /// The child that is active while an ad shows, if there is one.
    static constexpr std::string_view AD_OVERLAY_NAME = "AdOverlay";

    /// The first one created; a later copy destroys its node.
    static inline engine::Ref<Quillora> instance;
    /// The instance's child named `AD_OVERLAY_NAME`, or none.
    static inline engine::Ref<engine::Node> adOverlay;

    /// Shows or hides the ad overlay; touches its node only when the state changes.
    static void SetOverlay(bool show);

    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    /// Starts the static services, in the order they depend on each other.
    static void Init();
};

} // namespace quillora
