#pragma once

#include "Infrastructure/Configuration/GameSettings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
} // namespace CLI

namespace Quandrel::Games::Vtx {

/// The part of the command line that the game and its driver share.
struct LaunchOptions {
    std::optional<std::filesystem::path> DataDir;
    std::optional<std::filesystem::path> ConfigFile;
    std::vector<std::string> Assignments;

    /// Declares the options, with `--version` and the list of settings in the help. Parsing fills this object.
    void AddTo(CLI::App& app);

    /// Throws SettingException.
    Ref<Infrastructure::GameSettings> ReadSettings(const std::filesystem::path& dataDir) const;
};

} // namespace Quandrel::Games::Vtx
