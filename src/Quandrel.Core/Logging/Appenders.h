#pragma once

#include "Quandrel.Core/Logging/AppenderBase.h"
#include "Quandrel.Core/Logging/Renderers.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>

namespace Quandrel {

/// Appends to a file, which it opens at the first entry and flushes after each.
class FileLogAppender final : public AppenderBase {
public:
    FileLogAppender(const Ref<IScope>& scope, const std::filesystem::path& dirPath, const std::string& fileName,
                    std::optional<LogSeverity> severity = {}, const Ref<IFileLogRenderer>& renderer = nullptr);

    void Append(const LogEntry& entry) override;

private:
    void OnDispose() override;

    std::filesystem::path filePath;
    Ref<IFileLogRenderer> renderer;
    std::mutex syncObj;
    std::ofstream file;
};

/// Writes to the process's standard output and standard error.
class StdIOLogAppender final : public AppenderBase {
public:
    explicit StdIOLogAppender(const Ref<IScope>& scope, std::optional<LogSeverity> severity = {},
                              const Ref<IStdIOLogRenderer>& renderer = nullptr);

    void Append(const LogEntry& entry) override;

private:
    Ref<IStdIOLogRenderer> renderer;
};

} // namespace Quandrel
