#pragma once

#include "Quandrel.Core/Json/JsonConvert.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Desktop {

/// The server's files, held against other threads and other copies of the game for as long as this lives.
class StateFolder {
public:
    /// Makes the folder if need be, and waits for its lock.
    explicit StateFolder(std::filesystem::path path);
    StateFolder(const StateFolder&) = delete;
    StateFolder& operator=(const StateFolder&) = delete;
    ~StateFolder();

    /// A damaged file is set aside and counts as missing.
    template <class T>
    std::optional<T> TryLoad(const std::string& name) const {
        try {
            return TryRead(name).transform([](const std::string& text) { return DeserializeJson<T>(text); });
        } catch (const FormatException&) {
            SetAside(name);
            return std::nullopt;
        }
    }

    void Save(const std::string& name, const auto& record) const { Write(name, SerializeJson(record)); }
    void AppendLine(const std::string& name, const std::string& line) const;
    void Delete(const std::string& name) const;

    const std::filesystem::path& Path() const { return path; }

    /// "backup-<hash>.json": whatever a client sends as its id, the name stays inside the folder.
    static std::string NameFor(const std::string& kind, const std::string& id);

private:
    std::optional<std::string> TryRead(const std::string& name) const;
    void Write(const std::string& name, const std::string& text) const;
    void SetAside(const std::string& name) const;

    std::filesystem::path path;
    int descriptor = -1;
};

} // namespace Quandrel::Games::Vtx::Desktop
