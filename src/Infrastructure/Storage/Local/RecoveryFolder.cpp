#include "Infrastructure/Storage/Local/RecoveryFolder.h"

#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Text/Format.h"

namespace Quandrel::Games::Vtx::Infrastructure {

namespace fs = std::filesystem;

fs::path RecoveryFolder::PathOf(const fs::path& file, const std::string& label) const {
    return path / (file.filename().string() + "." + label);
}

void RecoveryFolder::Keep(const fs::path& file, const std::string& label) const {
    fs::create_directories(path);
    QdFile::WriteAllBytes(PathOf(file, label), QdFile::ReadAllBytes(file));
}

void RecoveryFolder::SetAside(const fs::path& file, const std::string& label) const {
    const Bytes content = QdFile::ReadAllBytes(file);
    for (int number = 1;; ++number) {
        const std::string numbered = Format("{0}-{1}", label, number);
        if (!fs::exists(PathOf(file, numbered))) {
            Keep(file, numbered);
            return;
        }
        if (QdFile::ReadAllBytes(PathOf(file, numbered)) == content) {
            return;
        }
    }
}

} // namespace Quandrel::Games::Vtx::Infrastructure
