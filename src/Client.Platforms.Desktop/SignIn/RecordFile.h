#pragma once

#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Json/JsonConvert.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <exception>
#include <filesystem>

namespace Quandrel::Games::Vtx::Desktop {

/// The record in a JSON file; an empty one when the file is missing or damaged.
template <class Record>
Record ReadRecord(const std::filesystem::path& file) {
    try {
        return std::filesystem::exists(file) ? DeserializeJson<Record>(QdFile::ReadAllText(file)) : Record();
    } catch (const FormatException&) {
        QdLog::Warning("Ignoring a damaged file.",
                       {Arg::String("path", file.string()), Arg::Exception(std::current_exception())});
        return {};
    }
}

template <class Record>
void WriteRecord(const std::filesystem::path& file, const Record& record) {
    std::filesystem::create_directories(file.parent_path());
    QdFile::WriteAllText(file, SerializeJson(record));
}

} // namespace Quandrel::Games::Vtx::Desktop
