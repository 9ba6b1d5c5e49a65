#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/event.hpp"

#include <string>

namespace quillora {

ENGINE_ENUM(IndicatorType, Music, Sounds, Vibration, Notifications);

/// One saved settings switch: whether it is on (`Value`) and whether it is offered at all (`Enabled`).
class IndicatorController {
public:
    enum IndicatorSaveFlags { ENABLED = 1, VALUE = 2, DEFAULT_STATE = ENABLED | VALUE };

    engine::Event<bool> OnValueChanged;
    engine::Event<bool> OnEnabledChanged;

    IndicatorController(IndicatorType type, int default_state);

    bool Value() const { return (_state & VALUE) != 0; }
    void SetValue(bool on);
    bool Enabled() const { return (_state & ENABLED) != 0; }
    void SetEnabled(bool enabled);

private:
    bool SetFlag(IndicatorSaveFlags flag, bool on);

    std::string _savedDataKey;
    int _state;
};

} // namespace quillora
