#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

/// What the operating system offers. A headless runtime keeps a clipboard of its own and opens no links.
namespace Quandrel::Engine::System {

struct Description {
    std::string Platform;
    std::string OperatingSystem;
    std::string DeviceName;
    std::string DeviceModel;
    std::string Processor;
    int ProcessorCount = 0;
    int MemoryMegabytes = 0;
};

Description Describe();

/// The user's language, such as "fr-FR"; empty when unknown.
std::string PreferredLocale();

/// The user's data folder for a program, made if need be.
std::filesystem::path UserDataFolder(const std::string& maker, const std::string& program);

std::string ClipboardText();
/// Throws when the system refuses, as does `OpenUrl`.
void SetClipboardText(const std::string& text);

/// What `OpenUrl` throws when the desktop has no program to open a link with.
struct NoBrowserError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whether the desktop has a program that opens links in the user's browser: one found on the search path.
bool HasBrowser();
void OpenUrl(const std::string& url);

} // namespace Quandrel::Engine::System
