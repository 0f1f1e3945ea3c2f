/*
 * Turns the shared command-line options into game settings: AddTo binds each option to a member,
 * so the object must outlive the parse, and ReadSettings applies the members to a fresh settings
 * object.
 */
#include "Presentation/Initialisation/LaunchOptions.h"

#include "Infrastructure/Configuration/SettingTable.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Quandrel::Games::Vtx {

namespace {

std::string DescribeSettings() {
    using namespace Infrastructure;

    std::string text = "Settings:\n";
    for (const SettingDefinition& setting : SettingTable()) {
        // Remote settings are not listed one by one; the single remote.KEY line at the end stands
        // for them.
        if (!setting.Name.starts_with(RemoteSettingPrefix)) {
            const std::string choices = setting.Choices.empty() ? "" : " (" + setting.Choices + ")";
            text += fmt::format("  {:<28}{}{}\n", setting.Name, setting.Help, choices);
        }
    }
    return text + fmt::format("  {:<28}a remote-configuration value, such as remote.tokens_max=200", "remote.KEY");
}

} // namespace

void LaunchOptions::AddTo(CLI::App& app) {
    app.set_version_flag("--version", "Spinzy " + Infrastructure::RuntimeConfig().Version().ToString());
    app.add_option("--data-dir", DataDir, "Where the profile and all else is kept")->type_name("DIR");
    app.add_option("--config", ConfigFile, "A file of settings, one NAME=VALUE a line")->type_name("FILE");
    // Each --set takes one value and may be repeated: --set A=1 --set B=2 gives two assignments,
    // and a word after either is not swallowed.
    app.add_option("--set", Assignments, "A setting, which wins over the file's")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false)
        ->take_all();
    app.footer(DescribeSettings());
}

Ref<Infrastructure::GameSettings> LaunchOptions::ReadSettings(const std::filesystem::path& dataDir) const {
    const auto settings = Make<Infrastructure::GameSettings>(dataDir);
    if (ConfigFile) {
        settings->ReadFile(*ConfigFile);
    }
    // Applied after the file, in command-line order, so that they win over it.
    for (const std::string& assignment : Assignments) {
        settings->Assign(assignment);
    }
    return settings;
}

} // namespace Quandrel::Games::Vtx
