/*
 * Turns match starts, results and abandoned matches into lifetime counters. StartMatch raises
 * InProgress and a win or loss lowers it through UpdateStats; if it is still up when a session
 * starts, the match never got a result. Counters are added with saturation, so they stop at the
 * limit of int instead of overflowing.
 */
#include "Domain/History/MatchStats.h"

#include "Quandrel.Core/Math/Numbers.h"

namespace Quandrel::Games::Vtx {

void MatchStats::StartMatch() {
    Dirty();
    state.InProgress = true;
}

void MatchStats::StartNewSession() {
    if (state.InProgress) {
        Dirty();
        state.InProgress = false;
        // Leaving a match ends the win streak as a loss would, but LossStreak, Played and
        // UnchallengedStreak stay as they are.
        state.WinStreak = 0;
        state.Abandoned = SaturatingAdd(state.Abandoned, 1);
    }
}

void MatchStats::UpdateForWin(const MatchStatsUpdate& update) {
    UpdateStats(update);
    state.LossStreak = 0;
    state.WinStreak = SaturatingAdd(state.WinStreak, 1);
    state.Won = SaturatingAdd(state.Won, 1);

    if (update.IsPerfectMatch()) {
        state.PerfectMatches = SaturatingAdd(state.PerfectMatches, 1);
    }
    // A win with points lost leaves the streak alone: wins that lose 0, 2 and 0 points bring it
    // from 0 to 2.
    if (update.PointsLost == 0) {
        state.UnchallengedStreak = SaturatingAdd(state.UnchallengedStreak, 1);
    }
}

void MatchStats::UpdateForLoss(const MatchStatsUpdate& update) {
    UpdateStats(update);
    state.WinStreak = 0;
    state.LossStreak = SaturatingAdd(state.LossStreak, 1);

    // A loss without a lost point does not end the unchallenged streak.
    if (update.PointsLost > 0) {
        state.UnchallengedStreak = 0;
    }
}

void MatchStats::UpdateStats(const MatchStatsUpdate& update) {
    Dirty();
    state.InProgress = false;
    state.Played = SaturatingAdd(state.Played, 1);
    state.BallsHit = SaturatingAdd(state.BallsHit, update.BallsHit);
    state.PointsLost = SaturatingAdd(state.PointsLost, update.PointsLost);
    state.PointsWon = SaturatingAdd(state.PointsWon, update.PointsWon);
    state.ReturnsHit_Chop = SaturatingAdd(state.ReturnsHit_Chop, update.ReturnsHit_Chop);
    state.ReturnsHit_Drive = SaturatingAdd(state.ReturnsHit_Drive, update.ReturnsHit_Drive);
    state.ReturnsHit_Flip = SaturatingAdd(state.ReturnsHit_Flip, update.ReturnsHit_Flip);
    state.ReturnsHit_Loop = SaturatingAdd(state.ReturnsHit_Loop, update.ReturnsHit_Loop);
    state.ReturnsHit_Push = SaturatingAdd(state.ReturnsHit_Push, update.ReturnsHit_Push);
    state.ReturnsHit_Smash = SaturatingAdd(state.ReturnsHit_Smash, update.ReturnsHit_Smash);
}

} // namespace Quandrel::Games::Vtx
