/*
 * Keeps labelled copies of files in one folder and lists them for a restore. A copy is named after
 * its file plus a label, either fixed, so that a new copy replaces the old, or numbered, so that
 * earlier ones stay. Listing relies on that name prefix and on the write time that each copy takes
 * over from its file.
 */
#include "Infrastructure/Storage/Local/RecoveryFolder.h"

#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Text/Format.h"

#include <algorithm>
#include <ranges>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace fs = std::filesystem;

namespace {

void Copy(const fs::path& file, const Bytes& content, const fs::path& copy) {
    QdFile::WriteAllBytes(copy, content);
    // Without this a copy would carry the time of copying, and CopiesOf would put an old record
    // that was set aside late before a newer one.
    fs::last_write_time(copy, fs::last_write_time(file));
}

} // namespace

fs::path RecoveryFolder::PathOf(const fs::path& file, const std::string& label) const {
    return path / (file.filename().string() + "." + label);
}

void RecoveryFolder::Keep(const fs::path& file, const std::string& label) const {
    fs::create_directories(path);
    Copy(file, QdFile::ReadAllBytes(file), PathOf(file, label));
}

void RecoveryFolder::SetAside(const fs::path& file, const std::string& label) const {
    const Bytes content = QdFile::ReadAllBytes(file);
    if (const auto copy = FreeNumber(file, label, &content)) {
        Copy(file, content, *copy);
    }
}

void RecoveryFolder::MoveIn(const fs::path& file, const std::string& label) const {
    if (fs::is_regular_file(file)) {
        SetAside(file, label);
        fs::remove(file);
    } else {
        // Without content to compare, FreeNumber returns only when it has a path, so the result
        // can be dereferenced.
        fs::rename(file, *FreeNumber(file, label, nullptr));
    }
}

std::optional<fs::path> RecoveryFolder::FreeNumber(const fs::path& file, const std::string& label, const Bytes* content) const {
    fs::create_directories(path);
    for (int number = 1;; ++number) {
        const fs::path copy = PathOf(file, Format("{0}-{1}", label, number));
        // The status of the link itself is asked for, so a link whose target is gone still counts
        // as a taken name.
        if (!fs::exists(fs::symlink_status(copy))) {
            return copy;
        }
        if (content && fs::is_regular_file(copy) && QdFile::ReadAllBytes(copy) == *content) {
            return std::nullopt;
        }
    }
}

std::vector<fs::path> RecoveryFolder::CopiesOf(const fs::path& file) const {
    if (!fs::is_directory(path)) {
        return {};
    }

    // A half-written copy ends in ".tmp"; only whole regular files are copies.
    const std::string prefix = file.filename().string() + ".";
    std::vector<std::pair<fs::file_time_type, fs::path>> copies;
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && !name.ends_with(".tmp") && entry.is_regular_file()) {
            copies.emplace_back(entry.last_write_time(), entry.path());
        }
    }
    // Equal times fall back to the path in descending order: "x.previous" comes before
    // "x.damaged-1".
    std::ranges::sort(copies, std::greater());
    const auto paths = copies | std::views::values;
    return {paths.begin(), paths.end()};
}

} // namespace Quandrel::Games::Vtx::Infrastructure
