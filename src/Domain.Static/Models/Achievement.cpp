/*
 * Builds an achievement from its ids and keeps its target at 1 or more.
 */
#include "Domain.Static/Models/Achievement.h"

#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx {

Achievement::Achievement(std::string id, std::string key, std::string gameCenterId, std::string playGamesId, bool isIncremental,
                         int target)
    : GameCenterId(std::move(gameCenterId)),
      Id(std::move(id)),
      IsIncremental(isIncremental),
      Key(std::move(key)),
      PlayGamesId(std::move(playGamesId)),
      Target(std::max(target, 1)) {
    if (target <= 0) {
        // The id parameter has been moved from by now, so the log reads the member. A target of -3
        // is stored as 1 but logged as -3.
        QdLog::Warning("Achievement target must be positive.", {Arg::String("id", Id), Arg::Int("target", target)});
    }
}

} // namespace Quandrel::Games::Vtx
