#pragma once

#include "engine/scene/component.hpp"

namespace quillora {

/// Shows the start panel ad as soon as the club allows it and one is ready, and hides it when it goes away itself.
class PanelAdController final : public engine::Component {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_WAITING = 1;
    static constexpr int STATE_SHOWING = 2;

    void Show();
    void Hide();

    void OnFirstRun() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool animationOnClose = false;
    bool autoShow = true;
    bool autoClose = true;
    int state = STATE_DISABLED;
    bool printLogs = false;
};

} // namespace quillora
