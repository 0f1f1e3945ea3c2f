#pragma once

#include "Domain/ModelBase.h"

namespace Quandrel::Games::Vtx {

/// The player's side of one finished match.
struct MatchStatsUpdate {
    int BallsHit = 0;
    int PerfectShots = 0;
    int PointsLost = 0;
    int PointsWon = 0;
    int ReturnsHit_Chop = 0;
    int ReturnsHit_Drive = 0;
    int ReturnsHit_Flip = 0;
    int ReturnsHit_Loop = 0;
    int ReturnsHit_Push = 0;
    int ReturnsHit_Smash = 0;

    bool IsPerfectMatch() const { return PerfectShots >= BallsHit; }
};

/// The player's lifetime match counters.
struct MatchStatsState {
    int Abandoned = 0;
    int BallsHit = 0;
    bool InProgress = false;
    int LossStreak = 0;
    int PerfectMatches = 0;
    int Played = 0; ///< Won or lost; abandoned matches do not count.
    int PointsLost = 0;
    int PointsWon = 0;
    int ReturnsHit_Chop = 0;
    int ReturnsHit_Drive = 0;
    int ReturnsHit_Flip = 0;
    int ReturnsHit_Loop = 0;
    int ReturnsHit_Push = 0;
    int ReturnsHit_Smash = 0;
    int UnchallengedStreak = 0; ///< Wins without losing a point; only a loss ends it.
    int WinStreak = 0;
    int Won = 0;

    bool operator==(const MatchStatsState&) const = default;
};

using IReadonlyMatchStats = MatchStatsState;

/// Keeps the lifetime match counters up to date.
class MatchStats : public ModelBase {
public:
    explicit MatchStats(const MatchStatsState& state) : state(state) {}

    const MatchStatsState& State() const { return state; }

    void StartMatch();

    /// Counts a match that was left without a result as abandoned.
    void StartNewSession();

    void UpdateForWin(const MatchStatsUpdate& update);
    void UpdateForLoss(const MatchStatsUpdate& update);

private:
    void UpdateStats(const MatchStatsUpdate& update);

    MatchStatsState state;
};

} // namespace Quandrel::Games::Vtx
