#pragma once

#include "Infrastructure/Configuration/GameSettings.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <concepts>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

using Infrastructure::GameSettings;
using Infrastructure::StandInOutcome;

/// The log of a stand-in that only writes down what it is told, in many frames: its setting is read once and again only as
/// it changes, and a line is made only for a log that takes it.
class StandInLog final : public Object {
public:
    /// Lines begin with `lead`; while the setting says to fail, each call throws `failure`.
    static Ref<StandInLog> Watch(const Ref<GameSettings>& settings, std::string setting, std::string lead, std::string failure);

    void Record(const std::invocable auto& makeLine) const {
        switch (outcome) {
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
    StandInLog(StandInOutcome outcome, std::string lead, std::string failure)
        : outcome(outcome), lead(std::move(lead)), failure(std::move(failure)) {}

    StandInOutcome outcome;
    std::string lead;
    std::string failure;
};

} // namespace Quandrel::Games::Vtx::Desktop
