#pragma once

#include <string>

#include "engine/platform/system_language.hpp"

namespace engine {

/// What kind of build this is. Packages that ship files or ids per platform choose by it.
ENGINE_ENUM(RuntimePlatform, Android, IPhone, Editor, LinuxDesktop, WindowsDesktop);

/// Facts about the machine, read from it unless they have been set.
class Device {
public:
    /// This desktop build plays the part of the phone build, so it reports `Android` unless told otherwise.
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    /// The user's first preferred language; `Unknown` where the system names none.
    static SystemLanguage Language();
    /// Stands in for the system's locale, such as "pt_BR".
    static void SetLocale(std::string locale);
    static int MemoryMegabytes();
    static void SetMemoryMegabytes(int megabytes);
    /// What this program holds of it just now.
    static int UsedMemoryMegabytes();

    /// The system's clipboard; without a window, one of the program's own.
    static std::string ClipboardText();
    static void SetClipboardText(const std::string& text);

    /// Hands an http or https link to the system's browser, with no shell between. Any other link is refused.
    static void OpenUrl(const std::string& link);
};

} // namespace engine
