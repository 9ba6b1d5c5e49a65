#pragma once

#include "engine/core/event.hpp"

namespace quillora {

class IConsentPackageImplementation {
public:
    engine::Event<bool> OnCanShowSettingsValueChanged;

    virtual ~IConsentPackageImplementation() = default;
    virtual bool CanShowSettingsPopup() const = 0;
    virtual void ShowConsentPopup() = 0;
    virtual void ShowSettingsPopup() = 0;
};

/// The slot for an optional package with consent popups. While it is empty, nothing happens.
class ConsentPackage {
public:
    /// It must live for the rest of the run.
    static void SetConsentPackageImplementation(IConsentPackageImplementation* impl) { _impl = impl; }

    static bool CanShowSettingsPopup() { return _impl && _impl->CanShowSettingsPopup(); }
    static engine::Event<bool>& OnCanShowSettingsValueChanged() {
        static engine::Event<bool> never;
        return _impl ? _impl->OnCanShowSettingsValueChanged : never;
    }
    static void ShowConsentPopup() {
        if (_impl) {
            _impl->ShowConsentPopup();
        }
    }
    static void ShowSettingsPopup() {
        if (_impl) {
            _impl->ShowSettingsPopup();
        }
    }

private:
    static inline IConsentPackageImplementation* _impl = nullptr;
};

} // namespace quillora
