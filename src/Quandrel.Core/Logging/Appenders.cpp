/*
 * Writes log entries to a file or to the standard streams through a renderer, a default one if
 * none is given. The file appender does its opening, writing and closing under one mutex, and a
 * failed write surfaces as an exception.
 */
#include "Quandrel.Core/Logging/Appenders.h"

#include "Quandrel.Core/Errors/Exceptions.h"

#include <iostream>

namespace Quandrel {

FileLogAppender::FileLogAppender(const Ref<IScope>& scope, const std::filesystem::path& dirPath, const std::string& fileName,
                                 std::optional<LogSeverity> severity, const Ref<IFileLogRenderer>& renderer)
    : AppenderBase(scope, severity),
      filePath(dirPath / fileName),
      renderer(renderer ? renderer : Make<DefaultFileLogRenderer>()) {
    std::filesystem::create_directories(dirPath);
}

void FileLogAppender::Append(const LogEntry& entry) {
    // OnDispose takes the same lock, so the file is not closed halfway through an entry.
    const std::lock_guard lock(syncObj);
    if (IsDisposed() || !WillLog(entry)) {
        return;
    }

    if (!file.is_open()) {
        // The folder made by the constructor may have been removed before the first entry.
        std::filesystem::create_directories(filePath.parent_path());
        file.open(filePath, std::ios::app | std::ios::binary);
    }
    if (file.is_open()) {
        renderer->Render(entry, file);
    }

    if (!file.flush()) {
        // A stream in a failed state ignores further writes. Clearing it lets the next entry try
        // again, and a file that did not open is opened anew.
        file.clear();
        throw QdException("Unable to write to the log file '" + filePath.string() + "'.");
    }
}

void FileLogAppender::OnDispose() {
    const std::lock_guard lock(syncObj);
    file.close();
}

StdIOLogAppender::StdIOLogAppender(const Ref<IScope>& scope, std::optional<LogSeverity> severity,
                                   const Ref<IStdIOLogRenderer>& renderer)
    : AppenderBase(scope, severity), renderer(renderer ? renderer : Make<DefaultStdIOLogRenderer>()) {}

void StdIOLogAppender::Append(const LogEntry& entry) {
    if (WillLog(entry)) {
        renderer->Render(entry, std::cout, std::cerr);
    }
}

} // namespace Quandrel
