#pragma once

#include <string>

namespace engine {

/// Facts about the machine, read from it unless they have been set.
class Device {
public:
    /// The user's language as two lower-case letters; "en" where the system names none.
    static std::string Language();
    static void SetLanguage(std::string language);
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
