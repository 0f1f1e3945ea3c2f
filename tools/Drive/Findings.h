#pragma once

#include "Drive/FrameCosts.h"
#include "Engine/Runtime.h"
#include "Quandrel.Core/Json/Json.h"
#include "Quandrel.Core/Logging/ILogAppender.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Drive {

/// Gathers what a run has cost and what went wrong in it.
class Findings final : public ILogAppender {
public:
    Findings() { screens.reserve(ScreensAhead); }

    void AddFrame(const std::string& screen, const Engine::FrameStats& frame) {
        costs[screen].Add(frame);
        allCosts.Add(frame);
    }
    /// A screen opens in the middle of a frame, whose processor time is the game's, so it is named only when taken.
    void AddScreen(const std::type_info& screen) { screens.push_back(&screen); }

    /// The answer to `stats`: all that has been gathered since the last call.
    Json Take();

    /// Of that, only the lists `errors`, `missing` and `overflows`.
    Json TakeFlaws();

    std::vector<std::string> TakeScreens();

    /// The figures of `stats` about frames, for each screen.
    Json CostsByScreen() const;

    LogSeverity Severity() const override { return LogSeverity::Error; }
    bool WillLog(const LogEntry& entry) const override { return entry.Severity >= Severity(); }
    void Append(const LogEntry& entry) override;
    void Dispose() override {}

private:
    std::map<std::string, FrameCosts> costs; ///< By the screen that was on top. Cleared, not removed, by `Take`.
    FrameCosts allCosts;
    /// Room for as many screens as open between two looks, so that adding one does not allocate.
    static constexpr std::size_t ScreensAhead = 64;
    std::vector<const std::type_info*> screens; ///< Their classes.

    std::mutex errorsMutex;
    std::vector<std::string> errors;
};

} // namespace Quandrel::Games::Vtx::Drive
