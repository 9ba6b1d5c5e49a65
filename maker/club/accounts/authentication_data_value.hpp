#pragma once

#include <optional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/time/routine.hpp"

namespace quillora::subscription {

/// One saved text of the account. It is read from the saved data, and written there and to the storage that the
/// maker's apps share. At start the shared copy wins, so an account signed in or out in one app follows in the others.
class AuthenticationDataStringValue : public engine::Tracked {
public:
    engine::Event<const std::string&> OnValueChanged;

    explicit AuthenticationDataStringValue(std::string savedDataKey, std::string defaultValue = {});

    const std::string& Value();
    void SetValue(const std::string& text);
    /// The shared storage has given its copy.
    bool IsSynchronized() const { return _isSynchronized; }

protected:
    virtual void InvokeValueChangeEvent(const std::string& text) { OnValueChanged.Raise(text); }

    /// A value that was set in this run is newer than whatever the shared storage answers.
    bool _wasSet = false;

    /// The key in both stores.
    std::string savedDataKey;
    /// Read when the saved data has nothing under the key.
    std::string defaultValue;
    /// The last text read or written; none until the first read, write or answer of the shared storage.
    std::optional<std::string> cachedValue;

private:
    engine::Routine AskSharedStorage();
    void OnSharedValue(const std::string& text);
    void Share() const;

    bool _isSynchronized = false;
};

/// The same for a flag, kept as "1" or "0".
class AuthenticationDataBoolValue final : public AuthenticationDataStringValue {
public:
    engine::Event<bool> OnValueChanged;

    explicit AuthenticationDataBoolValue(std::string savedDataKey)
        : AuthenticationDataStringValue(std::move(savedDataKey), "0") {}

    bool Value() { return AuthenticationDataStringValue::Value() == "1"; }
    void SetValue(bool flag);

private:
    void InvokeValueChangeEvent(const std::string& text) override { OnValueChanged.Raise(text == "1"); }
};

} // namespace quillora::subscription
