#pragma once

#include "Infrastructure/Configuration/GameSettings.h"
#include "Quandrel.Core/Async/Task.h"

namespace Quandrel::Games::Vtx::Desktop {

using Infrastructure::GameSettings;
using Infrastructure::StandInOutcome;

/// Gives the outcome on a later frame, as a service outside the game would; a silent one never comes.
Task<StandInOutcome> AnswerLater(StandInOutcome outcome);

/// The same for an operation that nobody can back out of.
Task<bool> SucceedsLater(StandInOutcome outcome);

} // namespace Quandrel::Games::Vtx::Desktop
