#pragma once

#include "Engine/Runtime.h"
#include "Quandrel.Core/Json/Json.h"
#include "Quandrel.Core/Logging/ILogAppender.h"

#include <mutex>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Drive {

/// Gathers what a run has cost and what went wrong in it.
class Findings final : public ILogAppender {
public:
    void AddFrame(const Engine::FrameStats& frame) { frames.push_back(frame); }
    void AddScreen(std::string name) { screens.push_back(std::move(name)); }

    /// The answer to `stats`: all that has been gathered since the last call.
    Json Take();

    /// Of that, only the lists `errors`, `missing` and `overflows`.
    Json TakeFlaws();

    LogSeverity Severity() const override { return LogSeverity::Error; }
    bool WillLog(const LogEntry& entry) const override { return entry.Severity >= Severity(); }
    void Append(const LogEntry& entry) override;
    void Dispose() override {}

private:
    std::vector<Engine::FrameStats> frames;
    std::vector<std::string> screens;

    std::mutex errorsMutex;
    std::vector<std::string> errors;
};

} // namespace Quandrel::Games::Vtx::Drive
