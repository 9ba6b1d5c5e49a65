#include "maker/base/indicators/indicator_controller.hpp"

#include "maker/base/saved_data/saved_data.hpp"

namespace quillora {
namespace {

constexpr const char* INDICATOR_SAVE_PREFIX = "QuillIndicator_";

} // namespace

IndicatorController::IndicatorController(IndicatorType type, int default_state)
    : _savedDataKey(INDICATOR_SAVE_PREFIX + std::string(engine::NameOf(type))),
      _state(SavedData::GetInt(_savedDataKey, default_state)) {}

void IndicatorController::SetValue(bool on) {
    if (SetFlag(VALUE, on)) {
        OnValueChanged.Raise(on);
    }
}

void IndicatorController::SetEnabled(bool enabled) {
    if (SetFlag(ENABLED, enabled)) {
        OnEnabledChanged.Raise(enabled);
    }
}

bool IndicatorController::SetFlag(IndicatorSaveFlags flag, bool on) {
    if (((_state & flag) != 0) == on) {
        return false;
    }
    _state ^= flag;
    SavedData::SetInt(_savedDataKey, _state);
    return true;
}

} // namespace quillora
