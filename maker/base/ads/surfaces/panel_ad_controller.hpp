#pragma once

#include "engine/scene/component.hpp"

namespace quillora {

struct PanelAdDefinition {
    bool animationOnClose = false;
    bool autoShow = true;
    bool autoClose = true;
};

/// Shows the start panel ad as soon as the club allows it and one is ready, and hides it when it goes away itself.
class PanelAdController final : public engine::Component {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_WAITING = 1;
    static constexpr int STATE_SHOWING = 2;

    explicit PanelAdController(const PanelAdDefinition& definition = {}) : _definition(definition) {}

    int State() const { return _state; }
    void Show();
    void Hide();

    void OnFirstRun() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    PanelAdDefinition _definition;
    int _state = STATE_DISABLED;
    bool _printLogs = false;
};

} // namespace quillora
