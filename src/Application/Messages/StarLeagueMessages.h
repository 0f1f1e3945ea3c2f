#pragma once

#include "Application/StarLeague/StarLeagueRecords.h"
#include "Domain/StarPoint.h"
#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel::Games::Vtx {

class LocalStarLeague;

/// The game service has awarded the star points of the last match.
struct StarPointsUpdated {
    StarPoint P1PointsAwarded;
    StarPoint P2PointsAwarded;
};

struct StarPointsUpdateFailed {};

struct StarLeagueCompetitionStatusUpdated {
    StarLeagueCompetitionStatus Status;
};

/// Asks the storage to write the league.
struct SaveLocalStarLeagueRequested {
    Ref<Vtx::LocalStarLeague> LocalStarLeague;
};

} // namespace Quandrel::Games::Vtx
