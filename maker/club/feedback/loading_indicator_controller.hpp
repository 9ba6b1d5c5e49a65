#pragma once

#include "engine/ui/canvas_group.hpp"
#include "maker/club/feedback/circular_loading_animation.hpp"

namespace quillora::subscription {

/// A spinner over a shade that blocks touches while it shows.
class LoadingIndicatorController final : public engine::Component {
public:
    LoadingIndicatorController(engine::ui::CanvasGroup& rootCanvasGroup, CircularLoadingAnimation& loadingAnim)
        : rootCanvasGroup(rootCanvasGroup), loadingAnim(loadingAnim) {}

    void Enable();
    /// Fades out. While such a fade runs it does nothing, and `onComplete` is not called.
    void Disable(std::function<void()> onComplete = {});
    void InstantDisable();
    bool IsDisabling() const { return disableAnimationID.IsActive(); }

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void SetBlocking(bool blocking);

    engine::ui::CanvasGroup& rootCanvasGroup;
    CircularLoadingAnimation& loadingAnim;
    /// The running hide fade; empty when none runs.
    engine::Tween disableAnimationID;
};

} // namespace quillora::subscription
