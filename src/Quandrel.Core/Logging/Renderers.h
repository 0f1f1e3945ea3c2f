#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Logging/ArgsParser.h"
#include "Quandrel.Core/Logging/LogEntry.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Quandrel {

/// Turns an entry into the lines of a log file.
class IFileLogRenderer : public virtual Object {
public:
    virtual void Render(const LogEntry& entry, std::ostream& writer) = 0;
};

/// Turns an entry into lines of standard output or standard error.
class IStdIOLogRenderer : public virtual Object {
public:
    virtual void Render(const LogEntry& entry, std::ostream& output, std::ostream& error) = 0;
};

/// A file renderer that heads its output with a banner.
class FileLogRendererBase : public IFileLogRenderer {
public:
    void Render(const LogEntry& entry, std::ostream& writer) override;

protected:
    int RenderCount() const { return renderCount; }
    void SetRenderCount(int value) { renderCount = value; }
    bool IsFirstRender() const { return renderCount == 1; }

    virtual void OnRender(const LogEntry& entry, const ArgsParser& parser, const std::string& templatedMessage,
                          std::ostream& writer) = 0;
    virtual void WriteBanner(std::ostream& writer, DateTime timestamp, std::string_view loggerSource);

    static void WriteArgs(const ArgsParser& parser, std::ostream& writer, std::string_view leftPad, bool sortByName);
    static void WriteExceptions(const ArgsParser& parser, std::ostream& writer);

private:
    int renderCount = 0;
};

/// What the default renderers write around the message.
struct LogLineOptions {
    bool LogPreamble = true;
    bool LogArgs = true;
    std::string CustomPrefix;
};

/// Gives nothing to fall back to the standard preamble.
using CustomPreambleCollector = Callback<std::optional<std::string>(const LogEntry&, const ArgsParser&)>;

class DefaultFileLogRenderer final : public FileLogRendererBase {
public:
    explicit DefaultFileLogRenderer(LogLineOptions options = {}, CustomPreambleCollector customPreamble = nullptr);

private:
    void OnRender(const LogEntry& entry, const ArgsParser& parser, const std::string& templatedMessage,
                  std::ostream& writer) override;
    std::string PreambleOf(const LogEntry& entry, const ArgsParser& parser) const;

    LogLineOptions options;
    CustomPreambleCollector customPreamble;
};

/// Writes errors and all exceptions to standard error, the rest to standard output.
class DefaultStdIOLogRenderer final : public IStdIOLogRenderer {
public:
    explicit DefaultStdIOLogRenderer(LogLineOptions options = {}) : options(std::move(options)) {}

    void Render(const LogEntry& entry, std::ostream& output, std::ostream& error) override;

private:
    LogLineOptions options;
};

} // namespace Quandrel
