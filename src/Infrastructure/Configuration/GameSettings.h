#pragma once

#include "Infrastructure/Configuration/RuntimeConfig.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Lifetime/CompleteToken.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Text/StringHash.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure {

/// An unknown name or a malformed value. The message is one line that names it.
class SettingException : public QdException {
public:
    using QdException::QdException;
};

/// How a stand-in answers; a silent one never does.
enum class StandInOutcome { Succeed, Fail, Cancel, Silent };

/// What the command line and the configuration file have chosen, over the defaults of the setting table.
class GameSettings final : public Object {
public:
    explicit GameSettings(std::filesystem::path dataDir = {});

    /// The persistent data path.
    const std::filesystem::path& DataDir() const { return dataDir; }

    // These three throw SettingException. A later value replaces an earlier one.
    void Set(const std::string& name, const std::string& value);
    /// Takes "NAME=VALUE".
    void Assign(std::string_view assignment);
    /// Takes one assignment a line; a line that starts with # is a comment.
    void ReadFile(const std::filesystem::path& file);

    /// Told the name of each setting whose value changes from now on, as a stand-in that serves it must be, until the token is
    /// completed: by the listener's owner as it goes, so that a stand-in made again over the same settings leaves none behind.
    [[nodiscard]] CompleteToken OnChanged(Callback<void(const std::string&)> listener);
    std::size_t ListenerCount() const { return listeners.size(); }

    // Reading a name that the table lacks throws as well.
    bool IsSet(const std::string& name) const;
    const std::string& Text(const std::string& name) const;
    bool Flag(const std::string& name) const;
    StandInOutcome Outcome(const std::string& name) const;

    /// The remote-configuration values that were set, by key.
    StringMap<std::string> RemoteValues() const;
    RuntimeSettings Runtime() const;
    std::filesystem::path ServicesDir() const;

private:
    struct Listener {
        std::uint64_t Id; // grows with every listener, so the list is sorted by it
        Callback<void(const std::string&)> Told;
    };

    void StopTelling(std::uint64_t listener);

    std::filesystem::path dataDir;
    std::map<std::string, std::string> values;
    std::vector<Listener> listeners;
    std::uint64_t nextListener = 0;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
