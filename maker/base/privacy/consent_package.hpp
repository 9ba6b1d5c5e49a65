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
    static void SetConsentPackageImplementation(IConsentPackageImplementation* implementation) {
        impl = implementation;
    }

    static bool CanShowSettingsPopup() { return impl && impl->CanShowSettingsPopup(); }
    static engine::Event<bool>& OnCanShowSettingsValueChanged() {
        static engine::Event<bool> never;
        return impl ? impl->OnCanShowSettingsValueChanged : never;
    }
    static void ShowConsentPopup() {
        if (impl) {
            impl->ShowConsentPopup();
        }
    }
    static void ShowSettingsPopup() {
        if (impl) {
            impl->ShowSettingsPopup();
        }
    }

    /// None while no package provides popups.
    static inline IConsentPackageImplementation* impl = nullptr;
};

} // namespace quillora
