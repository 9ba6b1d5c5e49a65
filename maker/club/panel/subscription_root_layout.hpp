/*
 * Declares the builder of the panel's node tree and the references that it hands back.
 */
#pragma once

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/widgets/button.hpp"

namespace quillora::subscription {

class BaseNavigationBar;
class LoadingIndicatorController;
class SubscriptionAudioButtonGroup;

// The struct owns nothing: its references are good only while the nodes below the root live.
struct SubscriptionRootParts {
    engine::Node& mainCanvas;
    engine::ui::CanvasGroup& backgroundOverlay;
    engine::ui::Button& backgroundOverlayButton;
    engine::Node& contentTabHolder;
    LoadingIndicatorController& loadingIndicator;
    SubscriptionAudioButtonGroup& audioButtonGroup;
    BaseNavigationBar& navigationBar;
};

SubscriptionRootParts BuildSubscriptionRoot(engine::Node& root);

} // namespace quillora::subscription
