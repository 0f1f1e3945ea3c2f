#pragma once

#include "Client.Platforms.Desktop/WatchedOutcome.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <concepts>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

/// The log of a stand-in that only writes down what it is told, in many frames: its setting is read once and again only as
/// it changes, and a line is made only for a log that takes it.
class StandInLog final : public Object {
public:
    /// Lines begin with `lead`; while the setting says to fail, each call throws `failure`.
    static Ref<StandInLog> Watch(const Ref<GameSettings>& settings, std::string setting, std::string lead, std::string failure);

    void Record(const std::invocable auto& makeLine) const {
        switch (outcome->Get()) {
        case StandInOutcome::Succeed:
            if (QdLog::Takes(LogSeverity::Debug)) {
                QdLog::Debug(lead + makeLine());
            }
            break;
        case StandInOutcome::Silent: break;
        default: throw QdException(failure);
        }
    }

private:
    StandInLog(Ref<WatchedOutcome> outcome, std::string lead, std::string failure)
        : outcome(std::move(outcome)), lead(std::move(lead)), failure(std::move(failure)) {}

    Ref<WatchedOutcome> outcome;
    std::string lead;
    std::string failure;
};

} // namespace Quandrel::Games::Vtx::Desktop
