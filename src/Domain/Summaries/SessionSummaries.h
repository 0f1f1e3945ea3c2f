#pragma once

namespace Quandrel::Games::Vtx {

struct StartNewSessionSummary {
    bool ChallengesReset = false;
    bool NewDayStarted = false;
};

struct StartNewSeasonSummary {
    bool TrophiesRebalanced = false;
    bool WasVip = false; ///< In the season that ended.
};

} // namespace Quandrel::Games::Vtx
