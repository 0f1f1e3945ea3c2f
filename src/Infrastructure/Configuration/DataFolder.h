#pragma once

#include <filesystem>
#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {

/// The persistent data path, made if need be and kept from other copies of the game for as long as this lives.
class DataFolder {
public:
    /// Throws when the folder cannot be used or another copy of the game has it.
    explicit DataFolder(std::filesystem::path path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// Made at the first call for a folder. The stored profile is encrypted with it.
    std::string DeviceId() const;

private:
    std::filesystem::path path;
    int lockFile = -1;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
