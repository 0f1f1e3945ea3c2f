#pragma once

#include "Quandrel.Core/IO/ILocalStore.h"

#include <filesystem>

namespace Quandrel::Games {

/// One text file per entry, all in one folder. Get throws for a missing entry, and a change that fails throws.
class FileLocalStore final : public ILocalStore {
public:
    explicit FileLocalStore(std::filesystem::path dirPath);

    void Delete(const std::string& name) override;
    void DeleteAll() override;
    std::optional<std::string> Get(const std::string& name) override;
    bool Has(const std::string& name) override;
    void Set(const std::string& name, const std::string& value) override;

private:
    std::filesystem::path dirPath;
};

} // namespace Quandrel::Games
