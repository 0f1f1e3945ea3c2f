#pragma once

#include <filesystem>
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
void OpenUrl(const std::string& url);

} // namespace Quandrel::Engine::System
