/*
 * Answers questions about the machine from SDL and the system, and lets injected values take their
 * place. Injected holds those values for the whole process. The clipboard and the browser are used
 * only once SDL's video part is running.
 */
#include "engine/platform/device.hpp"

#include <fstream>
#include <memory>
#include <optional>

#include <SDL.h>

#include "engine/core/log.hpp"
#include <unistd.h>

namespace engine {
namespace {

struct Overrides {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::optional<std::string> locale;
    std::optional<int> memory;
    std::string clipboard;
};

Overrides& Injected() {
    static Overrides overrides;
    return overrides;
}

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

bool HasWindowSystem() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

RuntimePlatform Device::Platform() {
    return Injected().platform;
}

void Device::SetPlatform(RuntimePlatform platform) {
    Injected().platform = platform;
}

SystemLanguage Device::Language() {
    if (Injected().locale) {
        return LanguageOfLocale(*Injected().locale);
    }
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends the list with an entry that has no language, so this also covers an empty list.
    if (!locales || !locales->language) {
        return SystemLanguage::Unknown;
    }
    // Language "pt" with country "BR" gives "pt_BR"; without a country it stays "pt".
    const std::string region = locales->country ? std::string("_") + locales->country : "";
    return LanguageOfLocale(locales->language + region);
}

void Device::SetLocale(std::string locale) {
    Injected().locale = std::move(locale);
}

int Device::MemoryMegabytes() {
    return Injected().memory.value_or(SDL_GetSystemRAM());
}

int Device::UsedMemoryMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // The second number in statm counts resident pages. With pages of 4096 bytes, 25600 of them
    // make 100 megabytes. If the file cannot be read, the result is 0.
    return static_cast<int>(residentPages * sysconf(_SC_PAGESIZE) >> 20);
}

void Device::SetMemoryMegabytes(int megabytes) {
    Injected().memory = megabytes;
}

std::string Device::ClipboardText() {
    // The text is copied into the string before SDL's buffer is freed.
    return HasWindowSystem() ? SdlMemory<char>(SDL_GetClipboardText(), SDL_free).get() : Injected().clipboard;
}

void Device::SetClipboardText(const std::string& text) {
    Injected().clipboard = text;
    if (HasWindowSystem()) {
        SDL_SetClipboardText(text.c_str());
    }
}

void Device::OpenUrl(const std::string& link) {
    const bool isWebLink = link.starts_with("http://") || link.starts_with("https://");
    // Checked from left to right, so SDL_OpenURL is reached only with a web link and a window
    // system.
    if (!isWebLink || !HasWindowSystem() || SDL_OpenURL(link.c_str()) != 0) {
        Log::Warning("The link '{}' was not opened", link);
    }
}

} // namespace engine
