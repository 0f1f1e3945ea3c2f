#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

/// Holds copies of files that would otherwise be lost. It lies beside the data folder, which a new player's start wipes.
/// Every failure throws std::filesystem::filesystem_error.
class RecoveryFolder {
public:
    explicit RecoveryFolder(std::filesystem::path path) : path(std::move(path)) {}

    std::filesystem::path PathOf(const std::filesystem::path& file, const std::string& label) const;

    /// Copies a file under a label, in place of an earlier copy with that label.
    void Keep(const std::filesystem::path& file, const std::string& label) const;

    /// Copies a file under a label and the first free number, unless that very content is kept already.
    void SetAside(const std::filesystem::path& file, const std::string& label) const;

    void DeleteAll() const { std::filesystem::remove_all(path); }

private:
    std::filesystem::path path;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
