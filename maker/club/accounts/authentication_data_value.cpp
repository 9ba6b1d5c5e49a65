#include "maker/club/accounts/authentication_data_value.hpp"

#include "maker/base/native/quill_tools.hpp"
#include "maker/base/saved_data/saved_data.hpp"

namespace quillora::subscription {
namespace {

constexpr engine::Seconds POLL_INTERVAL = 0.1F;

} // namespace

AuthenticationDataStringValue::AuthenticationDataStringValue(std::string savedDataKey, std::string defaultValue)
    : _savedDataKey(std::move(savedDataKey)), _defaultValue(std::move(defaultValue)) {
    engine::StartAsync(this, AskSharedStorage());
}

const std::string& AuthenticationDataStringValue::Value() {
    if (!_cachedValue) {
        _cachedValue = SavedData::GetString(_savedDataKey, _defaultValue);
    }
    return *_cachedValue;
}

void AuthenticationDataStringValue::SetValue(const std::string& text) {
    _wasSet = true;
    if (text != _cachedValue) {
        SavedData::SetString(_savedDataKey, text);
        _cachedValue = text;
        Share();
        OnValueChanged.Raise(text);
    }
}

engine::Routine AuthenticationDataStringValue::AskSharedStorage() {
    while (!QuillTools::Instance()) {
        co_await engine::WaitRealSeconds(POLL_INTERVAL);
    }
    QuillTools::Instance()->GetValueAsync(
        _savedDataKey, engine::WhileAlive(this, [this](const std::string& text) { OnSharedValue(text); }),
        _defaultValue);
}

void AuthenticationDataStringValue::OnSharedValue(const std::string& text) {
    _isSynchronized = true;
    if (text == _cachedValue) {
        return;
    }
    if (_wasSet) {
        Share();
        return;
    }
    _cachedValue = text;
    SavedData::SetString(_savedDataKey, text);
    InvokeValueChangeEvent(text);
}

void AuthenticationDataStringValue::Share() const {
    if (QuillTools* tools = QuillTools::Instance()) {
        tools->SetValueAsync(_savedDataKey, *_cachedValue);
    }
}

void AuthenticationDataBoolValue::SetValue(bool flag) {
    const std::string text = flag ? "1" : "0";
    _wasSet = true;
    if (text != AuthenticationDataStringValue::Value()) {
        AuthenticationDataStringValue::SetValue(text);
        OnValueChanged.Raise(flag);
    }
}

} // namespace quillora::subscription
