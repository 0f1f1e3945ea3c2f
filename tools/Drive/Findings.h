#pragma once

#include "Drive/FrameCosts.h"
#include "Engine/Runtime.h"
#include "Quandrel.Core/Json/Json.h"
#include "Quandrel.Core/Logging/ILogAppender.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Drive {

/// Gathers what a run has cost and what went wrong in it.
class Findings final : public ILogAppender {
public:
    void AddFrame(const std::string& screen, const Engine::FrameStats& frame) {
        costs[screen].Add(frame);
        allCosts.Add(frame);
    }
    void AddScreen(std::string name) { screens.push_back(std::move(name)); }

    /// The answer to `stats`: all that has been gathered since the last call.
    Json Take();

    /// Of that, only the lists `errors`, `missing` and `overflows`.
    Json TakeFlaws();

    std::vector<std::string> TakeScreens() { return std::exchange(screens, {}); }

    /// The figures of `stats` about frames, for each screen.
    Json CostsByScreen() const;

    LogSeverity Severity() const override { return LogSeverity::Error; }
    bool WillLog(const LogEntry& entry) const override { return entry.Severity >= Severity(); }
    void Append(const LogEntry& entry) override;
    void Dispose() override {}

private:
    std::map<std::string, FrameCosts> costs; ///< By the screen that was on top. Cleared, not removed, by `Take`.
    FrameCosts allCosts;
    std::vector<std::string> screens;

    std::mutex errorsMutex;
    std::vector<std::string> errors;
};

} // namespace Quandrel::Games::Vtx::Drive
