#include "Domain/History/MatchStats.h"

namespace Quandrel::Games::Vtx {

void MatchStats::StartMatch() {
    Dirty();
    state.InProgress = true;
}

void MatchStats::StartNewSession() {
    if (state.InProgress) {
        Dirty();
        state.InProgress = false;
        state.WinStreak = 0;
        ++state.Abandoned;
    }
}

void MatchStats::UpdateForWin(const MatchStatsUpdate& update) {
    UpdateStats(update);
    state.LossStreak = 0;
    ++state.WinStreak;
    ++state.Won;

    if (update.IsPerfectMatch()) {
        ++state.PerfectMatches;
    }
    if (update.PointsLost == 0) {
        ++state.UnchallengedStreak;
    }
}

void MatchStats::UpdateForLoss(const MatchStatsUpdate& update) {
    UpdateStats(update);
    state.WinStreak = 0;
    ++state.LossStreak;

    if (update.PointsLost > 0) {
        state.UnchallengedStreak = 0;
    }
}

void MatchStats::UpdateStats(const MatchStatsUpdate& update) {
    Dirty();
    state.InProgress = false;
    ++state.Played;
    state.BallsHit += update.BallsHit;
    state.PointsLost += update.PointsLost;
    state.PointsWon += update.PointsWon;
    state.ReturnsHit_Chop += update.ReturnsHit_Chop;
    state.ReturnsHit_Drive += update.ReturnsHit_Drive;
    state.ReturnsHit_Flip += update.ReturnsHit_Flip;
    state.ReturnsHit_Loop += update.ReturnsHit_Loop;
    state.ReturnsHit_Push += update.ReturnsHit_Push;
    state.ReturnsHit_Smash += update.ReturnsHit_Smash;
}

} // namespace Quandrel::Games::Vtx
