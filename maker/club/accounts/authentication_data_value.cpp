#include "maker/club/accounts/authentication_data_value.hpp"

#include "maker/base/native/quill_tools.hpp"
#include "maker/base/saved_data/saved_data.hpp"

namespace quillora::subscription {
namespace {

constexpr engine::Seconds POLL_INTERVAL = 0.1F;

} // namespace

AuthenticationDataStringValue::AuthenticationDataStringValue(std::string key, std::string fallback)
    : savedDataKey(std::move(key)), defaultValue(std::move(fallback)) {
    engine::StartAsync(this, AskSharedStorage());
}

const std::string& AuthenticationDataStringValue::Value() {
    if (!cachedValue) {
        cachedValue = SavedData::GetString(savedDataKey, defaultValue);
    }
    return *cachedValue;
}

void AuthenticationDataStringValue::SetValue(const std::string& text) {
    _wasSet = true;
    if (text != cachedValue) {
        SavedData::SetString(savedDataKey, text);
        cachedValue = text;
        Share();
        OnValueChanged.Raise(text);
    }
}

engine::Routine AuthenticationDataStringValue::AskSharedStorage() {
    while (!QuillTools::Instance()) {
        co_await engine::WaitRealSeconds(POLL_INTERVAL);
    }
    QuillTools::Instance()->GetValueAsync(
        savedDataKey, engine::WhileAlive(this, [this](const std::string& text) { OnSharedValue(text); }), defaultValue);
}

void AuthenticationDataStringValue::OnSharedValue(const std::string& text) {
    _isSynchronized = true;
    if (text == cachedValue) {
        return;
    }
    if (_wasSet) {
        Share();
        return;
    }
    cachedValue = text;
    SavedData::SetString(savedDataKey, text);
    InvokeValueChangeEvent(text);
}

void AuthenticationDataStringValue::Share() const {
    if (QuillTools* tools = QuillTools::Instance()) {
        tools->SetValueAsync(savedDataKey, *cachedValue);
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
