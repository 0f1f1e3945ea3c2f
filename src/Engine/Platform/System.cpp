/*
 * Wraps SDL and POSIX calls for facts about the machine, the user's language and data folder, the
 * clipboard and links. `HasDesktop` splits the clipboard and link functions: without a runtime
 * that has a desktop, they use a string in this process or do nothing; otherwise they go to SDL.
 */
#include "Engine/Platform/System.h"

#include "Engine/Runtime.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace Quandrel::Engine::System {

namespace {

// SDL allocates these results and leaves them to the caller, to be freed with `SDL_free`.
template <typename T>
using SdlMemory = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

std::string headlessClipboard;

bool HasDesktop() {
    return Runtime::Exists() && !Runtime::Current().IsHeadless();
}

// Call it straight after the SDL call that failed, since a later one may replace the error text.
[[noreturn]] void Fail(const std::string& action) {
    throw std::runtime_error("Unable to " + action + ": " + SDL_GetError());
}

} // namespace

Description Describe() {
    // Zeroed, so that the names read as empty strings should `uname` fail.
    utsname system{};
    uname(&system);
    return {.Platform = SDL_GetPlatform(),
            .OperatingSystem = std::string(system.sysname) + ' ' + system.release,
            .DeviceName = system.nodename,
            .DeviceModel = "Desktop",
            .Processor = system.machine,
            .ProcessorCount = SDL_GetCPUCount(),
            .MemoryMegabytes = SDL_GetSystemRAM()};
}

std::string PreferredLocale() {
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales());
    if (!locales || !locales->language) {
        return {};
    }
    // Only the first locale, the most preferred, is used: "fr" with "FR" gives "fr-FR", and "fr"
    // without a country stays "fr".
    return locales->country ? std::string(locales->language) + '-' + locales->country : locales->language;
}

std::filesystem::path UserDataFolder(const std::string& maker, const std::string& program) {
    const SdlMemory<char> folder(SDL_GetPrefPath(maker.c_str(), program.c_str()));
    if (!folder) {
        Fail("make the data folder");
    }
    return folder.get();
}

std::string ClipboardText() {
    if (!HasDesktop()) {
        return headlessClipboard;
    }

    const SdlMemory<char> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
    if (!HasDesktop()) {
        headlessClipboard = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        Fail("write to the clipboard");
    }
}

bool HasBrowser() {
    // The desktop's link opener, which is what SDL hands a link to here.
    const char* const searchPath = std::getenv("PATH");
    std::string_view folders = searchPath ? searchPath : "";
    while (!folders.empty()) {
        // For "/usr/bin:/bin", `end` is 8 and nine characters go, the colon included; then `end`
        // is 4 and the limit below keeps the removal within the text.
        const std::size_t end = std::min(folders.find(':'), folders.size());
        const std::filesystem::path folder(folders.substr(0, end));
        if (!folder.empty() && access((folder / "xdg-open").c_str(), X_OK) == 0) {
            return true;
        }
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    return false;
}

void OpenUrl(const std::string& url) {
    if (!HasDesktop()) {
        return;
    }
    // Checked ahead of SDL, so that callers can tell a missing opener by its exception type from
    // other failures.
    if (!HasBrowser()) {
        throw NoBrowserError("Unable to open " + url + ": this desktop has no program that opens links.");
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Fail("open " + url);
    }
}

} // namespace Quandrel::Engine::System
