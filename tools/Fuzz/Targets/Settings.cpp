// The file of settings that `--config` names: read line by line, and every setting then read as the game reads it, the
// remote-configuration values through the service that hands them to the game and the configuration that reads them. A
// refused file is an answer; a fault is what the sanitizers, a hang or an exhausted memory show.

#include "Application/Config/VtxConfig.h"
#include "Fuzz/Calls.h"
#include "Fuzz/Entry.h"
#include "Infrastructure/Configuration/GameSettings.h"
#include "Infrastructure/Configuration/SettingTable.h"
#include "Infrastructure/Sdk/RemoteConfigService.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {
namespace {

/// The remote configuration as the stand-in serves it: each value as set, else its default.
class RemoteValuesOf final : public IRemoteConfigSdk {
public:
    explicit RemoteValuesOf(Ref<GameSettings> settings) : settings(std::move(settings)) {}

    Task<> SetDefaultsAsync(const std::map<std::string, RemoteConfigData::Value>&) override { return Task<>::CompletedTask(); }
    Task<> FetchAsync() override { return Task<>::CompletedTask(); }
    Task<> ActivateAsync() override { return Task<>::CompletedTask(); }
    std::string GetValue(std::string_view name) const override {
        return settings->Text(std::string(RemoteSettingPrefix).append(name));
    }
    void OnConfigUpdate(Callback<void(const Update&)>) override {}

private:
    Ref<GameSettings> settings;
};

class SettingsFile {
public:
    void Take(std::string_view text) {
        QdFile::WriteAllText(path, text);
        ReadAsTheGameDoes();
        // What the game let go of is freed at the end of a frame.
        loop.Frame();
    }

private:
    void ReadAsTheGameDoes() {
        const auto settings = Make<GameSettings>(folder.Path());
        try {
            settings->ReadFile(path);
        } catch (const SettingException&) {
            return;
        }

        settings->Runtime();
        settings->ServicesDir();
        for (const SettingDefinition& setting : SettingTable()) {
            settings->Text(setting.Name);
            if (setting.Kind == SettingKind::Flag) {
                settings->Flag(setting.Name);
            } else if (setting.Kind == SettingKind::Choice && setting.Choices == "succeed|fail|cancel|silent") {
                // A stand-in's outcome; the servers' behaviours and the league are read as their text.
                settings->Outcome(setting.Name);
            }
        }
        ReadRemoteValues(settings);
    }

    /// A value that the file was allowed to set is one that the game can use as it was set.
    void ReadRemoteValues(const Ref<GameSettings>& settings) {
        const Testing::LogCapture log;
        const auto service = Make<RemoteConfigService>();
        Fuzzing::Finish(loop, service->InitAsync(Make<RemoteValuesOf>(settings)));
        const auto values = Make<RemoteConfigData>(service);
#define VTX_READ(key, getter, defaultValue) Usable(#key, values->key());
        VTX_REMOTE_KEYS(VTX_READ)
#undef VTX_READ
        // The texts that name the game's values are read as names by the game's configuration.
        const auto config = Make<VtxConfig>(QdVersion{}, values, false);
        config->GlobalOffer();
        config->SkinEvent();
        config->HiddenEvents();

        if (const auto complaints = log.Messages(LogSeverity::Warning); !complaints.empty()) {
            Refuse(complaints.front().c_str());
        }
    }

    static void Usable(const char* key, float value) {
        if (!std::isfinite(value)) {
            Refuse(key);
        }
    }
    static void Usable(const char*, const auto&) {}

    [[noreturn]] static void Refuse(const char* what) {
        std::fprintf(stderr, "The settings accepted a remote value that the game cannot use: %s\n", what);
        std::abort();
    }

    Testing::MainLoop loop;
    Testing::TemporaryFolder folder;
    std::filesystem::path path = folder.Path() / "settings.conf";
};

} // namespace
} // namespace Quandrel::Games::Vtx::Infrastructure

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Quandrel::Fuzzing::TakeText<Quandrel::Games::Vtx::Infrastructure::SettingsFile>(data, size);
}
