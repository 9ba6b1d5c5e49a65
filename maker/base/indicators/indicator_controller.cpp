/*
 * Keeps two switches as bits of one saved number; both setters go through `SetFlag`, and listeners
 * hear of a change only after it is saved.
 */
#include "maker/base/indicators/indicator_controller.hpp"

#include "maker/base/saved_data/saved_data.hpp"

namespace quillora {

// `saved_data_key` is declared before `state`, so it is ready when the saved state is read with
// it.
IndicatorController::IndicatorController(IndicatorType type, int default_state)
    : saved_data_key(INDICATOR_SAVE_PREFIX + std::string(engine::NameOf(type))),
      state(SavedData::GetInt(saved_data_key, default_state)) {}

void IndicatorController::SetValue(bool on) {
    if (SetFlag(value, on)) {
        OnValueChanged.Raise(on);
    }
}

void IndicatorController::SetEnabled(bool on) {
    if (SetFlag(enabled, on)) {
        OnEnabledChanged.Raise(on);
    }
}

bool IndicatorController::SetFlag(IndicatorSaveFlags flag, bool on) {
    if (((state & flag) != 0) == on) {
        return false;
    }
    // The bit is known to differ here, so flipping it sets it: state 3 with `value` turned off
    // becomes 1.
    state ^= flag;
    SavedData::SetInt(saved_data_key, state);
    return true;
}

} // namespace quillora
