#pragma once

#include "Quandrel.Core/Logging/AppenderBase.h"

#include <optional>

namespace Quandrel::Games {

/// Writes each entry to the engine's console as one message of the matching level, followed by one for each of its exceptions.
class EngineConsoleLogAppender final : public AppenderBase {
public:
    explicit EngineConsoleLogAppender(const Ref<IScope>& scope, std::optional<LogSeverity> severity = {})
        : AppenderBase(scope, severity) {}

    /// Whether this thread is writing an entry now. Whoever logs the console's messages must skip those, or each would return.
    static bool IsWriting();

    void Append(const LogEntry& entry) override;
};

} // namespace Quandrel::Games
