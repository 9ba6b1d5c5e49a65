#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/event.hpp"

#include <string>

namespace quillora {

ENGINE_ENUM(IndicatorType, Music, Sounds, Vibration, Notifications);

/// One saved settings switch: whether it is on (`Value`) and whether it is offered at all (`Enabled`).
class IndicatorController {
public:
    /// The bits of the saved state.
    enum IndicatorSaveFlags { enabled = 1, value = 2 };

    static constexpr const char* INDICATOR_SAVE_PREFIX = "QuillIndicator_";
    static constexpr int DEFAULT_STATE = enabled | value;

    engine::Event<bool> OnValueChanged;
    engine::Event<bool> OnEnabledChanged;

    IndicatorController(IndicatorType type, int default_state);

    bool Value() const { return (state & value) != 0; }
    void SetValue(bool on);
    bool Enabled() const { return (state & enabled) != 0; }
    void SetEnabled(bool on);

    /// False, and nothing saved, when the bit already is `on`.
    bool SetFlag(IndicatorSaveFlags flag, bool on);

    const std::string saved_data_key;
    /// The `IndicatorSaveFlags` bits, as saved.
    int state;
};

} // namespace quillora
