#pragma once

#include "engine/scene/component.hpp"
#include "game/foundation/ui/ui_element.hpp"

namespace lumbrook {

/// Base of a scene's buttons manager: it knows the interface's state and whether a scripted sequence is showing.
class ButtonsManagerBase : public engine::Component {
public:
    void SetUIState(lumbrook::UIState state) { _uiState = state; }
    void SetAreaSequenceStatus(bool isShown) { _isAnySequenceShown = isShown; }

    virtual void ShowButtons() {}
    virtual void HideButtons() {}

protected:
    lumbrook::UIState UIState() const { return _uiState; }
    bool IsAnySequenceShown() const { return _isAnySequenceShown; }

private:
    lumbrook::UIState _uiState = lumbrook::UIState::Visible;
    bool _isAnySequenceShown = false;
};

} // namespace lumbrook
