#pragma once

#include "Quandrel.Core/Text/Bytes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure {

/// Holds copies of files that would otherwise be lost. It lies beside the data folder, which a new player's start empties.
/// A copy keeps the time its file was last written. Every failure throws std::filesystem::filesystem_error.
class RecoveryFolder {
public:
    explicit RecoveryFolder(std::filesystem::path path) : path(std::move(path)) {}

    std::filesystem::path PathOf(const std::filesystem::path& file, const std::string& label) const;

    /// Copies a file under a label, in place of an earlier copy with that label.
    void Keep(const std::filesystem::path& file, const std::string& label) const;

    /// Copies a file under a label and the first free number, unless that very content is kept already.
    void SetAside(const std::filesystem::path& file, const std::string& label) const;

    /// The same, and then removes the file. Anything but a regular file is moved in as it is.
    void MoveIn(const std::filesystem::path& file, const std::string& label) const;

    /// The copies of a file under every label, the most recently written first.
    std::vector<std::filesystem::path> CopiesOf(const std::filesystem::path& file) const;

    void DeleteAll() const { std::filesystem::remove_all(path); }

private:
    /// The path of the first free number under the label; none when that content is kept there already.
    std::optional<std::filesystem::path> FreeNumber(const std::filesystem::path& file, const std::string& label,
                                                    const Bytes* content) const;

    std::filesystem::path path;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
