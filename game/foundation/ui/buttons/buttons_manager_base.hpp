#pragma once

#include "engine/scene/component.hpp"
#include "game/foundation/ui/ui_element.hpp"

namespace lumbrook {

/// Base of a scene's buttons manager: it knows the interface's state and whether a scripted sequence is showing.
class ButtonsManagerBase : public engine::Component {
public:
    void SetUIState(UIState state) { _uiState = state; }
    void SetAreaSequenceStatus(bool isShown) { _isAnySequenceShown = isShown; }

    virtual void ShowButtons() {}
    virtual void HideButtons() {}

protected:
    UIState GetUIState() const { return _uiState; }
    bool IsAnySequenceShown() const { return _isAnySequenceShown; }

private:
    UIState _uiState = UIState::Visible;
    bool _isAnySequenceShown = false;
};

} // namespace lumbrook
